/*
 * Turns the gap between two polls into a log line.
 */
#include "shell/utilities/step_timer.h"

#include "base/number.h"

#include <utility>

namespace duskhold {

void StepTimer::printTimeSinceLastPoll() {
    const auto now = std::chrono::steady_clock::now();
    log_(timingLine(now - std::exchange(timeSinceLastPoll_, now)));
}

std::string StepTimer::timingLine(Millis elapsed) {
    // Rounds in tenths: 340ms is 3.4, then 3, then 0.3.
    return "[" + numberText(roundHalfUp(elapsed / 100ms) / 10) + "s]\n";
}

} // namespace duskhold
