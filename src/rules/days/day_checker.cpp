#include "rules/days/day_checker.h"

#include "base/number.h"
#include "rules/changes/changer.h"
#include "rules/days/broadcasts.h"
#include "rules/play_state.h"
#include "rules/session/session_manager.h"
#include "rules/tuning.h"

namespace duskhold {

DayChecker::DayChecker(SessionManager& sessions, Changer& changer, PlayState& play, Presenter& presenter)
    : sessions_(sessions), changer_(changer), play_(play), presenter_(presenter) {}

bool DayChecker::checkDay(double day) {
    SessionRecord& session = sessions_.session.value();
    presenter_.print("checkDay: Checking day: " + numberText(day));

    if (session.daysLeft <= 0) {
        presenter_.print("\n---\nNO DAYS LEFT, ENDING GAME!\n---\n");
        changer_.makeChange({"EndGame", timeOutEnding});
        return true;
    }

    if (const auto broadcast = broadcastOn(day)) {
        presenter_.reportMilestone(numberText(day));
        session.events.set("knowDaysLeft", true);
        if (const auto crackle = presenter_.soundPath("radio1Path"))
            presenter_.playSound(*crackle);
        else
            presenter_.printAndPop("checkDay: !ERROR!: No global/main for sound: radio1Path");
        play_.specialOverlayNeeded = false;
        presenter_.showBroadcast(*broadcast);
    }
    return false;
}

} // namespace duskhold
