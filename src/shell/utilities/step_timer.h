#pragma once

#include "base/log.h"
#include "base/time.h"

#include <string>

namespace duskhold {

/// Logs how long each step of start-up took, by the real clock.
class StepTimer {
public:
    explicit StepTimer(Log log) : log_(std::move(log)) {}

    /// Writes the time since the last call, and starts over.
    void printTimeSinceLastPoll();

    /// "[0.3s]\n"
    static std::string timingLine(Millis elapsed);

private:
    Log log_;
    std::chrono::steady_clock::time_point timeSinceLastPoll_ = std::chrono::steady_clock::now();
};

} // namespace duskhold
