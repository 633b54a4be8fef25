#include "engine/time/clock.h"

#include <algorithm>

namespace duskhold {

void Clock::step() {
    ++frame_;

    std::vector<std::shared_ptr<Job>> due;
    for (const auto& job : jobs_)
        if (!job->remainingWhilePaused && job->due <= now() + tolerance)
            due.push_back(job);
    std::ranges::stable_sort(due, {}, &Job::due);

    for (const auto& job : due) {
        if (!job->alive() || job->remainingWhilePaused) // An earlier one may have stopped it.
            continue;
        const std::optional<Millis> again = job->run();
        if (!again)
            job->finished = true;
        else if (job->remainingWhilePaused)
            job->remainingWhilePaused = again;
        else
            job->due = std::max(job->due + *again, now());
    }

    // What a callback holds may start or cancel jobs as it goes, so the dead leave the list before they are freed.
    // Not the ranges form, whose result Clang 14 cannot use with this standard library.
    const auto dead = std::stable_partition(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->alive(); });
    due.assign(std::make_move_iterator(dead), std::make_move_iterator(jobs_.end()));
    jobs_.erase(dead, jobs_.end());
}

std::optional<Millis> Clock::nextDue() const {
    std::optional<Millis> next;
    for (const auto& job : jobs_)
        if (job->alive() && !job->remainingWhilePaused)
            next = std::min(job->due, next.value_or(job->due));
    return next;
}

std::weak_ptr<Clock::Job> Clock::add(Job job) {
    return jobs_.emplace_back(std::make_shared<Job>(std::move(job)));
}

} // namespace duskhold
