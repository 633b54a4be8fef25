#pragma once

#include <functional>
#include <future>
#include <list>
#include <thread>

namespace duskhold::platform {

/// Runs slow work off the event thread and hands the outcome back to it. Each job has a thread of its own, since jobs
/// are rare. Destruction asks the jobs to stop, waits for them and drops their outcomes.
class Background {
public:
    /// What is left to do on the event thread.
    using Completion = std::function<void()>;
    using Job = std::function<Completion(std::stop_token)>;

    /// `wake` is called on a job's thread when there is something to poll.
    explicit Background(std::function<void()> wake) : wake_(std::move(wake)) {}

    void run(Job job);

    /// Runs the completions of the jobs that have finished.
    void poll();

    /// No job is running and no completion is waiting.
    bool idle() const { return running_.empty(); }

private:
    struct Running {
        std::future<Completion> outcome;
        std::jthread thread;
    };

    std::function<void()> wake_;
    std::list<Running> running_;
};

} // namespace duskhold::platform
