#pragma once

#include "app/options.h"

namespace duskhold {

/// The options that a command line asks for; nothing when it asks for help, which has then been printed. Throws
/// std::runtime_error, with one line for the user, at anything it cannot use.
std::optional<AppOptions> parseArguments(int argc, const char* const* argv);

} // namespace duskhold
