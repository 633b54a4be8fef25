/*
 * Logs and times the steps of start-up, and seeds the game's chance. Each begin first closes the
 * step before it by printing its time, then announces its own.
 */
#include "app/start_up.h"

#include "base/number.h"
#include "engine/metrics.h"
#include "shell/debugger.h"

#include <fmt/core.h>

#include <utility>

namespace duskhold {

StartUpLog::StartUpLog(Debugger& debugger, StepTimer& timer) : debugger_(debugger), timer_(timer) {}

StartUpLog::Step StartUpLog::begin(std::string_view line, To where) {
    // The first call finds started_ false and prints no time, as no step came before it.
    if (std::exchange(started_, true))
        timer_.printTimeSinceLastPoll();
    if (where == To::Console)
        debugger_.printToConsole(line);
    else
        debugger_.printToLog(line);
    return {};
}

StartUpLog::Step StartUpLog::describe(const Metrics& metrics) const {
    debugger_.printToLog(fmt::format("Content area {}x{}, screen {:g}x{:g} from ({:g}, {:g})", screenWidth,
                                     screenHeight, metrics.screenWidthActual, metrics.screenHeightActual,
                                     metrics.actualXStart, metrics.actualYStart));
    return {};
}

// Reversing puts the fastest-changing digits in front: the text 1700000.123456 becomes
// 654321.0000071, and the cast leaves 654321. Text that does not parse gives 0.
std::uint64_t seedFromClock(double secondsSinceEpoch) {
    auto digits = numberText(secondsSinceEpoch / 1000);
    std::ranges::reverse(digits);
    return static_cast<std::uint64_t>(parseNumber(digits).value_or(0));
}

Random seededRandom(std::optional<std::uint64_t> seed) {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    Random random(seed.value_or(seedFromClock(now.count())));
    // These draws are part of the sequence, so changing their number changes what a given seed
    // produces.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        random.between(1, 100);
    return random;
}

} // namespace duskhold
