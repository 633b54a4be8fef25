/*
 * Opens a sound through libsndfile and decodes it in order, each read going on where the last one
 * stopped.
 */
#include "platform/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace duskhold::platform {
namespace {

// The decoder's own conversion wraps around where an MP3 overshoots full scale, which crackles.
std::int16_t toSixteenBits(float sample) {
    // NaN passes through a clamp and cannot be converted to an integer, so it becomes silence.
    // Full scale gives 32767 or -32767.
    return std::isnan(sample) ? 0 : static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
}

} // namespace

void SoundFile::close(SNDFILE* file) {
    sf_close(file);
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile sound;
    sound.file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!sound.file_ || info.frames <= 0 || info.channels > 2)
        return std::nullopt;
    sound.channels_ = info.channels;
    sound.sampleRate_ = info.samplerate;
    sound.duration_ = 1.0s * info.frames / info.samplerate;
    return sound;
}

std::vector<std::int16_t> SoundFile::read(Millis length) {
    // At 44100 frames a second, 250 ms is 11025 frames, or 22050 samples in stereo.
    const sf_count_t wanted = std::llround(length / 1s * sampleRate_);
    std::vector<float> decoded(wanted * channels_);
    // Cuts off what the file could not fill.
    decoded.resize(sf_readf_float(file_.get(), decoded.data(), wanted) * channels_);

    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), toSixteenBits);
    return samples;
}

} // namespace duskhold::platform
