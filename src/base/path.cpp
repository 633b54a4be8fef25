#include "base/path.h"

#include <algorithm>
#include <filesystem>

namespace duskhold {

bool staysInsideFolder(std::string_view text) {
    // A NUL would cut the path short, and a backslash is a separator wherever the path may have been written.
    if (text.empty() || text.find('\0') != text.npos || text.find('\\') != text.npos)
        return false;
    const std::filesystem::path path(text);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace duskhold
