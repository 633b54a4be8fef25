#include "platform/files.h"

#include "platform/c_handle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <dirent.h>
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

std::error_code writeToDisk(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file)
        return lastError();
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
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

std::error_code writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = draftOf(file);
    std::error_code error = writeToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error)
        unlink(draft.c_str());
    else
        flushFolder(file.parent_path());
    return error;
}

std::error_code removeFile(const fs::path& file) {
    std::error_code error;
    fs::remove(draftOf(file), error);
    if (!error)
        fs::remove(file, error);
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
