#pragma once

// Whole-file storage. Nothing here throws: a failure comes back as an error code or as no value.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace duskhold::platform {

/// All bytes of the file; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step: whatever fails, and whenever the process dies, it holds the old bytes or the new.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file and anything an interrupted write of it left behind. A missing file is no error.
[[nodiscard]] std::error_code removeFile(const std::filesystem::path& file);

bool fileExists(const std::filesystem::path& file);

/// The names in a folder, sorted; none when it is missing.
std::vector<std::string> listFolder(const std::filesystem::path& folder);

} // namespace duskhold::platform
