#pragma once

#include <string>
#include <string_view>

namespace duskhold {

class Driver;

/// Carries out one line of a script, and answers with one line of JSON: `{"ok": true, ...}`, or
/// `{"ok": false, "error": "..."}` for a line that cannot be carried out.
std::string runCommand(Driver& driver, std::string_view line);

} // namespace duskhold
