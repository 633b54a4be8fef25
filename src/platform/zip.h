#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

namespace duskhold::platform {

struct UnzipRequest {
    std::filesystem::path zipFile;

    /// Only the files under this top folder of the archive are unpacked, into the folder of that name in `into`.
    std::string folder;
    std::filesystem::path into;

    std::size_t maxFiles = 2000;
    std::size_t maxTotalBytes = 64 * 1024 * 1024;
};

/// Unpacks an archive that may be hostile. False when it is damaged, exceeds a limit, or holds a link or a path that is
/// absolute or steps up; the caller then removes whatever was unpacked.
bool unzip(const UnzipRequest& request, std::stop_token stop = {});

} // namespace duskhold::platform
