#pragma once

#include <filesystem>
#include <system_error>

namespace duskhold::platform {

/// An advisory lock on a folder, which other programs that ask for it see and nothing else is stopped by. It is the
/// system's: it ends with this object, or with the process however the process ends, so no crash leaves it behind.
class FolderLock {
public:
    enum class State {
        Held,          ///< This process holds the folder.
        HeldElsewhere, ///< Another holds it.
        Unavailable,   ///< The folder cannot be opened, or its file system keeps no locks: see `error`.
    };

    /// Asks once, and never waits.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;

    State state() const { return state_; }
    std::error_code error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::error_code error_;
};

} // namespace duskhold::platform
