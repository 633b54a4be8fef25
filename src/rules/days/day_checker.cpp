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

DayChecker::DayChecker(SessionManager& sessions, Changer& changer, PlayState& play, Diagnostics& diagnostics,
                       SoundPlayer& sounds, PlayerMessages& messages, Milestones& milestones)
    : sessions_(sessions), changer_(changer), play_(play), diagnostics_(diagnostics), sounds_(sounds),
      messages_(messages), milestones_(milestones) {}

bool DayChecker::checkDay(double day) {
    SessionRecord& session = sessions_.session.value();
    diagnostics_.print("checkDay: Checking day: " + numberText(day));
    // A check that follows no spent day (a refused rest) looks at its own day again, and plays its broadcast again.
    const double daysSpent = std::max(1.0, std::exchange(play_.daysSinceDayCheck, 0.0));

    if (session.daysLeft <= 0) {
        diagnostics_.print("\n---\nNO DAYS LEFT, ENDING GAME!\n---\n");
        changer_.makeChange({"EndGame", timeOutEnding});
        return true;
    }

    // Of the radio days that the spent days stepped over, only the latest is played: it is the news of the moment.
    const auto radioDay = latestBroadcastDay(day - daysSpent, day);
    if (const auto broadcast = radioDay ? broadcastOn(*radioDay) : std::nullopt) {
        milestones_.reportMilestone(numberText(*radioDay));
        session.events.set("knowDaysLeft", true);
        if (const auto crackle = sounds_.soundPath("radio1Path"))
            sounds_.playSound(*crackle);
        else
            diagnostics_.printAndPop("checkDay: !ERROR!: No global/main for sound: radio1Path");
        messages_.showBroadcast(*broadcast);
    }
    return false;
}

} // namespace duskhold
