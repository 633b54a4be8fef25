#pragma once

#include "base/number.h"
#include "shell/debugger.h"

#include <chrono>

namespace duskhold {

/// A stopwatch to put around a piece of code while developing. It runs on the real clock.
class PerformanceTimer {
public:
    void recordStartTime() { start_ = std::chrono::steady_clock::now(); }
    void recordEndTime() { end_ = std::chrono::steady_clock::now(); }

    void showRuntime(const Debugger& debugger) const {
        const std::chrono::duration<double> runtime = end_ - start_;
        debugger.print("* TIMER (RUNTIME): " + numberText(runtime.count()) + " seconds");
    }

private:
    std::chrono::steady_clock::time_point start_, end_;
};

} // namespace duskhold
