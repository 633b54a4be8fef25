#pragma once

#include <string_view>

namespace duskhold {

class Diagnostics;
class SoundPlayer;

/// Plays the sound that a data file names. One that is unknown or will not load is reported in the caller's name.
void playNamedSound(SoundPlayer& sounds, Diagnostics& diagnostics, std::string_view name, std::string_view caller);

} // namespace duskhold
