#pragma once

#include "engine/time/clock.h"
#include "engine/time/easing.h"

namespace duskhold {

/// A timer, tween or frame listener that was started. Dropping the Task does not stop it, and every call is
/// harmless once it has ended.
class Task {
public:
    Task() = default;
    Task(Clock& clock, std::weak_ptr<Clock::Job> job) : clock_(&clock), job_(std::move(job)) {}

    /// True until it has finished or was cancelled, also while it is paused.
    bool active() const { return liveJob() != nullptr; }
    void cancel();
    void pause();
    void resume();

private:
    std::shared_ptr<Clock::Job> liveJob() const;

    Clock* clock_ = nullptr;
    std::weak_ptr<Clock::Job> job_;
};

struct Timing {
    Millis time = 500ms;
    Millis delay = 0ms;
    easing::Curve easing = easing::linear;
    std::function<void()> onComplete;
};

/// The owner of timers, tweens and frame listeners: they all end when it does. Every display object is a Scope; a
/// module that draws nothing keeps one as a member. Their callbacks may therefore capture the owner freely.
class Scope {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Millis now() const { return clock_.now(); }

    Task after(Millis delay, std::function<void()> action);

    /// Repeats `times` times, or for ever.
    Task every(Millis interval, std::function<void()> action, std::optional<int> times = {});

    /// Keeps the main loop awake: cancel it when there is nothing to move.
    Task eachFrame(std::function<void()> action);

    /// Calls `apply` every frame with the eased progress, ending on exactly 1.
    Task animate(Timing timing, std::function<void(double progress)> apply);

    /// Wraps a callback that is handed to something longer-lived, so that it does nothing once this scope has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [owner = std::weak_ptr(life_), callback = std::move(callback)](auto&&... arguments) {
            if (!owner.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Cancels all that was started or guarded so far.
    void cancelAll();

protected:
    /// Cancels everything, and refuses all that is started later.
    void end() { life_.reset(); }
    bool ended() const { return !life_; }

private:
    Task start(Millis delay, std::function<std::optional<Millis>()> run);

    Clock& clock_;
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

} // namespace duskhold
