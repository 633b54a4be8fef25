/*
 * Starts jobs on the clock for an owner, and steers them through Tasks that hold them only weakly.
 * The helpers lead to start(), which ties a job to life_: once that token is gone, the clock
 * counts the job as dead. What a job returns is the wait until its next run, or nothing to end it.
 */
#include "engine/time/scope.h"

#include <algorithm>

namespace duskhold {

std::shared_ptr<Clock::Job> Task::liveJob() const {
    auto job = job_.lock();
    return job && job->alive() ? job : nullptr;
}

void Task::cancel() {
    if (const auto job = liveJob())
        job->finished = true;
}

void Task::pause() {
    if (const auto job = liveJob(); job && !job->remainingWhilePaused)
        job->remainingWhilePaused = job->due - clock_->now();
}

void Task::resume() {
    if (const auto job = liveJob(); job && job->remainingWhilePaused) {
        // A job due at 800 ms and paused at 500 keeps 300; resumed at 900, it is due at 1200.
        job->due = clock_->now() + *job->remainingWhilePaused;
        job->remainingWhilePaused.reset();
    }
}

Task Scope::start(Millis delay, std::function<std::optional<Millis>()> run) {
    return {clock_, clock_.add({.run = std::move(run), .due = now() + delay, .owner = life_})};
}

Task Scope::after(Millis delay, std::function<void()> action) {
    return every(delay, std::move(action), 1);
}

Task Scope::every(Millis interval, std::function<void()> action, std::optional<int> times) {
    // A count of zero would be lowered past zero without meeting it, and the job would repeat for
    // ever.
    if (times && *times <= 0)
        return {};
    return start(interval, [interval, action = std::move(action), times]() mutable -> std::optional<Millis> {
        action();
        if (times && --*times == 0)
            return std::nullopt;
        return interval;
    });
}

Task Scope::eachFrame(std::function<void()> action) {
    return every(0ms, std::move(action));
}

Task Scope::animate(Timing timing, std::function<void(double)> apply) {
    // Without a delay the first run is already one frame in; after a delay, starting one frame
    // below zero makes it apply progress 0.
    const Millis delay = timing.delay;
    // Counted in frames, not read from the clock, so that a paused tween goes on where it stood.
    Millis elapsed = delay > 0ms ? -frameTime : 0ms;
    return start(delay,
                 [timing = std::move(timing), apply = std::move(apply), elapsed,
                  owner = std::weak_ptr(life_)]() mutable -> std::optional<Millis> {
                     elapsed += frameTime;
                     if (elapsed + Clock::tolerance < timing.time) {
                         apply(timing.easing(elapsed / timing.time));
                         return 0ms;
                     }
                     apply(1);
                     // The last apply() may itself have ended the scope.
                     if (timing.onComplete && !owner.expired())
                         timing.onComplete();
                     return std::nullopt;
                 });
}

void Scope::cancelAll() {
    // A new token kills the old jobs and guards; an ended scope gets none, or it could start
    // things again.
    if (!ended())
        life_ = std::make_shared<char>();
}

} // namespace duskhold
