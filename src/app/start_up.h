#pragma once

// The small pieces that start-up is made with.

#include "base/random.h"
#include "shell/utilities/step_timer.h"

#include <optional>

namespace duskhold {

class Debugger;
struct Metrics;

/// Writes the log of start-up: a line as each step begins, and its time as it ends.
class StartUpLog {
public:
    /// A member of this type marks the place among the modules where a step begins.
    struct Step {};

    /// Early steps come before there is a console to write to.
    enum class To { Log, Console };

    StartUpLog(Debugger& debugger, StepTimer& timer);

    /// Ends the step before it.
    Step begin(std::string_view line, To where = To::Console);
    Step describe(const Metrics& metrics) const;

private:
    Debugger& debugger_;
    StepTimer& timer_;
    bool started_ = false;
};

/// The clock's digits in reverse, so that those that change fastest lead.
std::uint64_t seedFromClock(double secondsSinceEpoch);

/// The run's source of chance: from the seed if there is one, else from the time of day.
Random seededRandom(std::optional<std::uint64_t> seed);

} // namespace duskhold
