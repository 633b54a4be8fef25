#pragma once

// Whole-file storage. Nothing here throws: a failure comes back as an error code or as no value.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace duskhold::platform {

/// All bytes of the file; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// What reading a document found: its bytes, or why there are none.
struct Document {
    enum class Problem { None, Missing, NotAFile, TooLarge, Unreadable };

    std::string bytes;
    Problem problem = Problem::None;
    std::error_code error; ///< The system's reason, when it gave one.
};

/// Reads a file that a person may have put there: anything but a regular file of at most `limit` bytes is refused
/// without being read, and nothing blocks, not even a named pipe.
Document readDocument(const std::filesystem::path& file, std::uintmax_t limit);

/// Why a file could not be written or removed, and the path that failed: the file itself, or the temporary file beside
/// it that a write goes through.
struct FileFailure {
    std::error_code error;
    std::filesystem::path path;
};

/// Replaces the file in one step: whatever fails, and whenever the process dies, it holds the old bytes or the new.
/// The temporary file beside it is always made anew; a link found in its place is never followed. A new file can be
/// read and written by its owner alone; a file that is replaced keeps the permissions it had.
std::optional<FileFailure> replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// `replaceFile`, for a caller that needs only the reason.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file and anything an interrupted write of it left behind, each whatever became of the other. A missing
/// file is no error; the first that stays is.
std::optional<FileFailure> eraseFile(const std::filesystem::path& file);

/// `eraseFile`, for a caller that needs only the reason.
[[nodiscard]] std::error_code removeFile(const std::filesystem::path& file);

/// Renames a file to a name that nothing holds yet; "File exists" when something does.
[[nodiscard]] std::error_code renameToNewName(const std::filesystem::path& from, const std::filesystem::path& to);

bool fileExists(const std::filesystem::path& file);

/// The names in a folder, sorted; none when it is missing.
std::vector<std::string> listFolder(const std::filesystem::path& folder);

} // namespace duskhold::platform
