/*
 * Finds the source tree and its assets, and makes and removes temporary folders.
 */
#include "support/folders.h"

#include <cstdlib>
#include <system_error>

namespace duskhold {

std::filesystem::path sourceFolder() {
    return DUSKHOLD_SOURCE_DIR;
}

std::filesystem::path shippedAssets() {
    return sourceFolder() / "assets";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "duskhold-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all does not throw its filesystem errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace duskhold
