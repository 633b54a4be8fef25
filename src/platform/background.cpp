/*
 * Runs each job on its own thread and passes its result through a future to poll, which runs the
 * completion on the caller's thread.
 */
#include "platform/background.h"

namespace duskhold::platform {

void Background::run(Job job) {
    std::packaged_task<Completion(std::stop_token)> task(std::move(job));
    auto outcome = task.get_future();
    std::jthread thread([this, task = std::move(task)](std::stop_token stop) mutable {
        task(stop);
        // Comes after the task, so that a poll it prompts finds the outcome ready.
        wake_();
    });
    running_.push_back({std::move(outcome), std::move(thread)});
}

void Background::poll() {
    // A completion may start another job, which the list's iterators survive.
    for (auto job = running_.begin(); job != running_.end();) {
        if (job->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        const Completion completion = job->outcome.get();
        // Joins the thread, and lets the completion see idle() without its own job.
        job = running_.erase(job);
        completion();
    }
}

} // namespace duskhold::platform
