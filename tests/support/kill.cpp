/*
 * Forks a child that stops itself under ptrace, then lets it run from one system call stop to the
 * next until the count is used up and it is killed.
 */
#include "support/kill.h"

#include <csignal>
#include <sys/ptrace.h>
#include <sys/wait.h>

namespace duskhold {

bool killAtStep(int steps, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            action();
        // _exit skips the exit handlers and the unflushed output that the child inherited from the
        // test.
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        // The child's own SIGSTOP is the first stop, so 0 kills it before the action begins.
        if (steps-- > 0)
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        else
            kill(child, SIGKILL);
    }
    return WIFSIGNALED(status);
}

} // namespace duskhold
