/*
 * Starts a program with its standard output on a pipe and its standard error discarded, so that
 * its progress can be followed by the bytes it writes. The constructor leaves a running child and
 * the pipe's reading end, read() waits on that end, and the destructor ends the child and reaps
 * it. The two measuring functions look a process up by its number, so they must be called before
 * it is reaped.
 */
#include "bench/process.h"

#include "platform/files.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace duskhold::bench {
namespace {

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) : name_(command.at(0)) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy on standard output lacks the close-on-exec flag, so it alone outlives the start of
    // the program.
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error =
        posix_spawnp(&id_, name_.c_str(), &files, nullptr, pointersTo(command).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);

    // While this process held a writing end, read() could never see the end of the output.
    close(pipe[1]);
    output_ = pipe[0];
    if (error != 0) {
        close(output_);
        throw std::system_error(error, std::generic_category(), "cannot start " + name_);
    }
}

Process::~Process() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    close(output_);
}

std::string Process::read(Millis patience) {
    pollfd watched{.fd = output_, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(patience.count())) <= 0)
        return {};
    std::array<char, 4096> bytes;
    const ssize_t count = ::read(output_, bytes.data(), bytes.size());
    if (count <= 0)
        throw std::runtime_error(name_ + " has ended");
    return {bytes.data(), static_cast<std::size_t>(count)};
}

Millis processorTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return 1.0s * time.tv_sec + 1.0ns * time.tv_nsec;
}

double peakMegabytes(pid_t process) {
    constexpr std::string_view field = "VmHWM:";
    const std::string status = platform::readFile(fmt::format("/proc/{}/status", process)).value();
    // The kernel counts in units of 1024 bytes: 50000 there gives 51.2 here.
    return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
}

} // namespace duskhold::bench
