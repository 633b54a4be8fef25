#pragma once

#include "shell/settings.h"

#include <filesystem>

namespace duskhold {

/// The build's settings, overridden by the JSON object in a file. Throws std::runtime_error, with one line for the
/// user, when the file cannot be read, names an unknown setting or gives one a value of the wrong kind.
Settings readSettingsFile(const std::filesystem::path& file);

} // namespace duskhold
