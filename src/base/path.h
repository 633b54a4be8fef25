#pragma once

#include <string_view>

namespace duskhold {

/// Whether a path from outside the program names something under whichever folder it is joined to: it is not empty,
/// not absolute and never steps up.
bool staysInsideFolder(std::string_view path);

} // namespace duskhold
