#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

namespace duskhold {

struct ZipEntry {
    std::string name;
    std::string bytes;
    mode_t type = S_IFREG;
};

/// The bytes of a zip that holds these entries, however hostile. Of several with one name, it holds the last.
std::string zipped(const std::vector<ZipEntry>& entries);

} // namespace duskhold
