#pragma once

#include "base/time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace duskhold {

/// Game time, counted in frames, and the jobs that wait on it. It moves only when stepped, so it stands still while
/// the game is minimised and runs as fast as it can in a test. Jobs are started through a Scope.
class Clock {
public:
    struct Job {
        /// Does the work, and answers how long after `due` it wants to run again, if at all.
        std::function<std::optional<Millis>()> run;
        Millis due;
        std::weak_ptr<void> owner;
        std::optional<Millis> remainingWhilePaused;
        bool finished = false;

        bool alive() const { return !finished && !owner.expired(); }
    };

    /// Six frames make 100 ms, whatever the last bit of a sum says.
    static constexpr Millis tolerance{0.001};

    Millis now() const { return frameTime * static_cast<double>(frame_); }

    /// Moves on one frame and runs what is due, earliest first. A job added meanwhile waits for the next frame.
    void step();

    /// Moves on without running anything: for frames in which nothing is due.
    void skip(std::int64_t frames) { frame_ += frames; }

    /// When the next job is due, if there is any.
    std::optional<Millis> nextDue() const;

    std::weak_ptr<Job> add(Job job);

private:
    std::int64_t frame_ = 0;
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace duskhold
