#pragma once

#include "base/time.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace duskhold {

namespace platform {
class AudioDevice;
class Voice;
} // namespace platform

enum class AudioOutput {
    Speakers, ///< Silent when there is no sound card.
    Silent,   ///< Keeps time and decodes nothing.
    Loopback, ///< Heard through Audio::mix.
};

/// A sound held in memory until its last copy is gone and it has stopped playing. Empty when it could not be loaded.
class Sound {
public:
    explicit operator bool() const { return loaded_ != nullptr; }

private:
    friend class Audio;
    struct Loaded;
    std::shared_ptr<const Loaded> loaded_;
};

struct StreamOptions {
    /// The track rises from silence to its channel's volume over this time.
    Millis fadeIn{};
    /// Told true when the track ran to its end, false when it was stopped.
    std::function<void(bool completed)> onComplete;
};

/// The numbered channels that sounds play on. Effects take any free channel; the first eight are reserved for
/// callers that name one. Fades and completions follow the game clock, so they come alike with and without a device.
class Audio {
public:
    static constexpr int reservedChannels = 8;
    static constexpr int channelCount = 32;

    Audio(std::filesystem::path assets, AudioOutput output);
    ~Audio();

    /// Files are named relative to the assets: "sounds/sound_click.mp3".
    Sound load(const std::string& file);

    /// False when the sound is empty or every free channel is busy.
    bool play(const Sound& sound);

    /// Plays a file without loading it whole. False when the channel is busy or the file cannot be read.
    bool stream(int channel, const std::string& file, StreamOptions options = {});

    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    bool isPlaying(int channel) const;
    bool isPaused(int channel) const;

    /// The volume, from 0 to 1, belongs to the channel and holds for whatever plays on it next.
    void fade(int channel, double volume, Millis time);

    /// Moves fades on, feeds the streams and reports completions.
    void update(Millis now);

    /// The moment by which `update` must be called again; nothing while all is quiet.
    std::optional<Millis> nextUpdate() const;

    /// Holds every channel while the window is minimised, and lets those go on that were playing.
    void suspend();
    void resume();

    /// The next stretch of the loopback output, left and right interleaved; empty with any other output.
    std::vector<float> mix(Millis length);

    /// Told the file of every sound and track that starts.
    std::function<void(const std::string& file)> onStart;

private:
    /// A value on its straight way to another.
    struct Ramp {
        double from = 1;
        double to = 1;
        Millis start{};
        Millis end{};

        double at(Millis now) const;
    };

    struct Playback {
        std::unique_ptr<platform::Voice> voice; ///< Null without a device.
        Millis remaining{};
        Ramp fadeIn;
        bool paused = false;
        std::function<void(bool completed)> onComplete;
    };

    struct Channel {
        Ramp volume;
        std::optional<Playback> playback;
    };

    Channel& numbered(int channel) { return channels_.at(channel - 1); }
    const Channel& numbered(int channel) const { return channels_.at(channel - 1); }
    void start(Channel& channel, const std::string& file, Playback playback);
    void setPaused(Channel& channel, bool paused);
    void applyToVoice(const Channel& channel) const;
    void finish(Channel& channel, bool completed);

    std::filesystem::path assets_;
    AudioOutput output_;
    std::unique_ptr<platform::AudioDevice> device_;
    std::array<Channel, channelCount> channels_;
    std::vector<std::unique_ptr<platform::Voice>> tails_;
    Millis now_{};
    bool suspended_ = false;
};

} // namespace duskhold
