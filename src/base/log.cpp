/*
 * Writes the line by its length, so it needs no terminating NUL, and adds the line break itself.
 */
#include "base/log.h"

#include <cstdio>

namespace duskhold {

void logToStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

} // namespace duskhold
