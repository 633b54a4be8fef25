#pragma once

#include <functional>

namespace duskhold {

/// Runs the action in a child process and kills it at its nth entry to, or return from, a system call. Only those can
/// change a file, so counting up from 0 visits every state a crash can leave. False when the action finished first,
/// or when the system does not let a process trace its child.
bool killAtStep(int steps, const std::function<void()>& action);

} // namespace duskhold
