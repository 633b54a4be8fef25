#pragma once

#include "base/geometry.h"
#include "base/log.h"
#include "engine/audio.h"
#include "engine/desktop.h"
#include "engine/metrics.h"
#include "shell/settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace duskhold {

/// Everything that one run of the game takes from outside.
struct AppOptions {
    std::filesystem::path documents;
    std::filesystem::path assets;
    Size size{screenWidth, screenHeight}; ///< In pixels.
    std::optional<std::uint64_t> seed;    ///< From the time of day when absent.
    Settings settings;
    AudioOutput audio = AudioOutput::Silent;
    Desktop::Opener openAddress; ///< Nothing is opened without one.
    std::function<void(const std::string& file)> onSoundStart;
    Log log = logToStandardError;
};

} // namespace duskhold
