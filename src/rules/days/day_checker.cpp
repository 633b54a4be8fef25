#include "rules/days/day_checker.h"

#include "base/number.h"
#include "rules/changes/changer.h"
#include "rules/days/broadcasts.h"
#include "rules/play_state.h"
#include "rules/session/session_manager.h"
#include "rules/tuning.h"

#include <algorithm>
#include <utility>

namespace duskhold {

DayChecker::DayChecker(SessionManager& sessions, Changer& changer, PlayState& play, Presenter& presenter)
    : sessions_(sessions), changer_(changer), play_(play), presenter_(presenter) {}

bool DayChecker::checkDay(double day) {
    SessionRecord& session = sessions_.session.value();
    presenter_.print("checkDay: Checking day: " + numberText(day));
    // A check that follows no spent day (a refused rest) looks at its own day again, and plays its broadcast again.
    const double daysSpent = std::max(1.0, std::exchange(play_.daysSinceDayCheck, 0.0));

    if (session.daysLeft <= 0) {
        presenter_.print("\n---\nNO DAYS LEFT, ENDING GAME!\n---\n");
        changer_.makeChange({"EndGame", timeOutEnding});
        return true;
    }

    // Of the radio days that the spent days stepped over, only the latest is played: it is the news of the moment.
    const auto radioDay = latestBroadcastDay(day - daysSpent, day);
    if (const auto broadcast = radioDay ? broadcastOn(*radioDay) : std::nullopt) {
        presenter_.reportMilestone(numberText(*radioDay));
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
