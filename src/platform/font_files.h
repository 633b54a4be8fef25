#pragma once

#include "platform/c_handle.h"

#include <filesystem>
#include <optional>
#include <string>

struct _FcConfig;

namespace duskhold::platform {

/// Finds installed faces by their PostScript names, wherever the system's font configuration knows them to be, as
/// every program of the desktop does.
class FontFinder {
public:
    /// Reads the system's configuration, and the caches of the fonts it names.
    FontFinder();

    /// Nothing when no such face is installed.
    std::optional<std::filesystem::path> find(const std::string& postScriptName) const;

private:
    static void release(_FcConfig* config);
    CHandle<_FcConfig, release> config_;
};

} // namespace duskhold::platform
