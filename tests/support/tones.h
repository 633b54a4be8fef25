#pragma once

#include "base/time.h"

#include <filesystem>
#include <initializer_list>
#include <span>

namespace duskhold {

struct Tone {
    double hertz;
    Millis length;
};

/// Writes the tones, one after the other, as a stereo WAV file, whatever its name ends in.
void writeTones(const std::filesystem::path& file, std::initializer_list<Tone> tones);

/// How loud a pitch is in mixed stereo samples: 1 for a tone as it was written, 0 for one that is not there.
double loudness(std::span<const float> samples, double hertz);

} // namespace duskhold
