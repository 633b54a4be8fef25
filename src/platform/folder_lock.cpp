#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace duskhold::platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Not inherited by a program started from here, which could outlive us and hold the folder on.
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = fd_ >= 0 && errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    error_ = {errno, std::generic_category()};
    if (fd_ >= 0)
        close(std::exchange(fd_, -1));
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), error_(other.error_) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace duskhold::platform
