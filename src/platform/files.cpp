#include "platform/files.h"

#include "platform/c_handle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duskhold::platform {

namespace fs = std::filesystem;

namespace {

using File = CHandle<std::FILE, fclose>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

fs::path draftOf(fs::path file) {
    return file += ".tmp";
}

/// Closes the descriptor it holds.
struct Descriptor {
    int fd;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
};

/// A player's saves are theirs alone, unless they have chosen otherwise for the file that is being replaced.
mode_t permissionsFor(const fs::path& file) {
    constexpr mode_t ownerOnly = 0600;
    struct stat found {};
    if (stat(file.c_str(), &found) == 0 && S_ISREG(found.st_mode))
        return found.st_mode & 07777;
    return ownerOnly;
}

/// Makes the draft anew, so that no link and no other file's bytes can be behind it. A plain file that an interrupted
/// save left there is cleared away first; anything else in its place fails the save.
int createDraft(const fs::path& path, mode_t permissions) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    int fd = open(path.c_str(), flags, permissions);
    if (fd < 0 && errno == EEXIST) {
        struct stat found {};
        if (lstat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || unlink(path.c_str()) != 0) {
            errno = EEXIST;
            return -1;
        }
        fd = open(path.c_str(), flags, permissions);
    }
    // The umask may have taken bits away that the replaced file had.
    if (fd >= 0 && fchmod(fd, permissions) != 0) {
        const int error = errno;
        close(fd);
        unlink(path.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}

/// Whether the draft was made is told apart from the error, since a draft that is not ours must be left alone.
std::error_code writeToDisk(const fs::path& path, std::string_view bytes, mode_t permissions, bool& made) {
    const Descriptor file{createDraft(path, permissions)};
    made = file.fd >= 0;
    if (!made || !writeAll(file.fd, bytes) || fsync(file.fd) != 0)
        return lastError();
    return {};
}

/// Makes a rename outlast a power cut. Some file systems refuse; the file is whole either way.
void flushFolder(const fs::path& path) {
    if (const CHandle<DIR, closedir> folder{opendir(path.c_str())})
        fsync(dirfd(folder.get()));
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

Document readDocument(const fs::path& path, std::uintmax_t limit) {
    using enum Document::Problem;
    const auto failed = [](Document::Problem problem, std::error_code error = {}) {
        return Document{.problem = problem, .error = error};
    };
    const auto refusal = [&](const struct stat& found) -> std::optional<Document> {
        if (!S_ISREG(found.st_mode))
            return failed(NotAFile);
        if (static_cast<std::uintmax_t>(found.st_size) > limit)
            return failed(TooLarge);
        return std::nullopt;
    };

    // Looked at before it is opened, since opening a pipe or a device may wait, or do something of its own.
    struct stat found {};
    if (stat(path.c_str(), &found) != 0)
        return failed(errno == ENOENT ? Missing : Unreadable, lastError());
    if (auto refused = refusal(found))
        return *refused;
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return failed(errno == ENOENT ? Missing : Unreadable, lastError());
    if (fstat(file.fd, &found) != 0)
        return failed(Unreadable, lastError());
    if (auto refused = refusal(found)) // Something else may have taken its place meanwhile.
        return *refused;

    // A file that grows while it is read is cut off one byte past the limit, and refused.
    Document document;
    std::array<char, 16 * 1024> block;
    while (document.bytes.size() <= limit) {
        const std::size_t wanted = std::min<std::uintmax_t>(block.size(), limit + 1 - document.bytes.size());
        const ssize_t count = read(file.fd, block.data(), wanted);
        if (count == 0)
            return document;
        if (count < 0 && errno != EINTR)
            return failed(Unreadable, lastError());
        document.bytes.append(block.data(), count < 0 ? 0 : static_cast<std::size_t>(count));
    }
    return failed(TooLarge);
}

std::optional<FileFailure> replaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = draftOf(file);
    bool made = false;
    if (const std::error_code error = writeToDisk(draft, bytes, permissionsFor(file), made)) {
        if (made)
            unlink(draft.c_str());
        return FileFailure{error, draft};
    }
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return FileFailure{error, file};
    }
    flushFolder(file.parent_path());
    return std::nullopt;
}

std::error_code writeFile(const fs::path& file, std::string_view bytes) {
    const auto failure = replaceFile(file, bytes);
    return failure ? failure->error : std::error_code{};
}

std::optional<FileFailure> eraseFile(const fs::path& file) {
    std::optional<FileFailure> failure;
    for (const fs::path& path : {draftOf(file), file}) {
        std::error_code error;
        fs::remove(path, error);
        if (error && !failure)
            failure = FileFailure{error, path};
    }
    return failure;
}

std::error_code removeFile(const fs::path& file) {
    const auto failure = eraseFile(file);
    return failure ? failure->error : std::error_code{};
}

std::error_code renameToNewName(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    // A file system that cannot promise it. One thread renames, so looking first is as good.
    struct stat found {};
    if (lstat(to.c_str(), &found) == 0)
        return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

bool fileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace duskhold::platform
