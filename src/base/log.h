#pragma once

#include <functional>
#include <string_view>

namespace duskhold {

/// Where lines of the log go: standard error in the game, a list in a test.
using Log = std::function<void(std::string_view line)>;

void logToStandardError(std::string_view line);

} // namespace duskhold
