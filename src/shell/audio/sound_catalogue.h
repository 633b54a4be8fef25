#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duskhold {

inline constexpr std::string_view soundFolder = "sounds/";

/// The file, relative to the assets, that a sound's name stands for: "radio1Path" gives "sounds/sound_radio_1.mp3".
/// These names are how the data files ask for a sound.
std::optional<std::string> soundFileNamed(std::string_view name);

} // namespace duskhold
