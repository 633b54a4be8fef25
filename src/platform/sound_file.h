#pragma once

#include "base/time.h"
#include "platform/c_handle.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct sf_private_tag;

namespace duskhold::platform {

/// An MP3 or WAV file, mono or stereo, decoded piece by piece into 16-bit samples.
class SoundFile {
public:
    /// Nothing when the file is missing, empty or no sound. Reads no more than the header.
    static std::optional<SoundFile> open(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    Millis duration() const { return duration_; }

    /// The next stretch, channels interleaved: shorter at the end of the file, and empty after it.
    std::vector<std::int16_t> read(Millis length);

private:
    static void close(sf_private_tag* file);

    SoundFile() = default;

    CHandle<sf_private_tag, close> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    Millis duration_{};
};

} // namespace duskhold::platform
