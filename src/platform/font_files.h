#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace duskhold::platform {

/// The file of the installed face with this PostScript name, wherever the system's font configuration knows it to be;
/// nothing when no such face is installed.
std::optional<std::filesystem::path> installedFontFile(const std::string& postScriptName);

} // namespace duskhold::platform
