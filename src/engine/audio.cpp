/*
 * Plays sounds and tracks on numbered channels and keeps their time by the game clock. play() and
 * stream() fill a channel with a Playback, whose remaining time update() counts down; at zero,
 * finish() empties the channel and tells the caller. Voices are optional: without a device they
 * are null, while the countdown, the fades and the completions go on as before. Whatever changes a
 * volume or a pause passes through applyToVoice(), the one place where a voice's gain and pause
 * are set.
 */
#include "engine/audio.h"

#include "platform/audio_device.h"

#include <algorithm>
#include <cmath>

namespace duskhold {

using platform::AudioDevice;
using platform::SoundFile;
using platform::Voice;

namespace {

std::unique_ptr<AudioDevice> openDevice(AudioOutput output) {
    switch (output) {
    case AudioOutput::Speakers: return AudioDevice::openSpeakers();
    case AudioOutput::Loopback: return AudioDevice::openLoopback();
    case AudioOutput::Silent: break;
    }
    return nullptr;
}

} // namespace

struct Sound::Loaded {
    std::string file;
    Millis duration;
    std::shared_ptr<const platform::Clip> clip;
};

// The test for the end comes first, so a ramp of no length yields its target and never divides by
// zero. The default ramp, from 1 to 1 with both times at 0, relies on this.
double Audio::Ramp::at(Millis now) const {
    return now >= end ? to : std::lerp(from, to, (now - start) / (end - start));
}

Audio::Audio(std::filesystem::path assets, AudioOutput output)
    : assets_(std::move(assets)), output_(output), device_(openDevice(output)) {}

// Defined here because unique_ptr needs the complete AudioDevice and Voice to delete them. The
// member order matters too: channels_ and tails_ come after device_, so the voices go before their
// device.
Audio::~Audio() = default;

Sound Audio::load(const std::string& file) {
    Sound sound;
    if (auto source = SoundFile::open(assets_ / file)) {
        // Read before the source is moved into the decoder. It is kept even without a device,
        // since play() counts it down.
        const Millis duration = source->duration();
        sound.loaded_ = std::make_shared<const Sound::Loaded>(
            Sound::Loaded{file, duration, device_ ? device_->decode(std::move(*source)) : nullptr});
    }
    return sound;
}

bool Audio::play(const Sound& sound) {
    // Skips the reserved channels, indices 0 to 7, so effects cannot take a place from a named
    // track. A paused playback still occupies its channel.
    const auto idle = std::find_if(channels_.begin() + reservedChannels, channels_.end(),
                                   [](const Channel& channel) { return !channel.playback; });
    if (!sound || idle == channels_.end())
        return false;
    const auto& [file, duration, clip] = *sound.loaded_;
    start(*idle, file, {.voice = device_ ? device_->play(clip) : nullptr, .remaining = duration});
    return true;
}

// Channels are numbered from 1: channel 1 is index 0, and a number outside 1 to 32 makes at()
// throw. With no fade-in, the ramp ends at now_ and gives full gain at once.
bool Audio::stream(int channel, const std::string& file, StreamOptions options) {
    auto source = SoundFile::open(assets_ / file);
    if (!source || numbered(channel).playback)
        return false;
    const Millis duration = source->duration();
    start(numbered(channel), file,
          {.voice = device_ ? device_->stream(std::move(*source)) : nullptr,
           .remaining = duration,
           .fadeIn = {0, 1, now_, now_ + options.fadeIn},
           .onComplete = std::move(options.onComplete)});
    return true;
}

void Audio::pause(int channel) {
    setPaused(numbered(channel), true);
}

void Audio::resume(int channel) {
    setPaused(numbered(channel), false);
}

void Audio::stop(int channel) {
    // finish() takes the playback out of the channel without checking, so an idle channel must be
    // turned away here.
    if (numbered(channel).playback)
        finish(numbered(channel), false);
}

bool Audio::isPlaying(int channel) const {
    return numbered(channel).playback && !isPaused(channel);
}

bool Audio::isPaused(int channel) const {
    const auto& playback = numbered(channel).playback;
    return playback && playback->paused;
}

void Audio::fade(int channel, double volume, Millis time) {
    Ramp& ramp = numbered(channel).volume;
    // Gains move once a frame, so a shorter fade would leave the old volume sounding for longer than was asked.
    ramp = {ramp.at(now_), volume, now_, time < frameTime ? now_ : now_ + time};
    applyToVoice(numbered(channel));
}

void Audio::update(Millis now) {
    // An update made while suspended charges nothing to the tracks, yet now_ moves on, so the next
    // update does not charge them for that time either. Fades do run on, since they compare
    // against now_.
    const Millis elapsed = suspended_ ? 0ms : now - now_;
    now_ = now;
    std::erase_if(tails_, [](const auto& voice) { return !voice->isSounding(); });

    for (Channel& channel : channels_) {
        if (!channel.playback || channel.playback->paused)
            continue;
        channel.playback->remaining -= elapsed;
        applyToVoice(channel);
        if (channel.playback->voice)
            channel.playback->voice->feed();
    }
    // A pass of its own, or a track started by a completion could be charged with time from before it began.
    for (Channel& channel : channels_)
        if (channel.playback && channel.playback->remaining <= 0ms)
            finish(channel, true);
}

// Takes the shortest wait that any running channel needs. A track with 5 ms left asks for 5 ms if
// that is less than its frame or feed interval, so that its completion is not late.
std::optional<Millis> Audio::nextUpdate() const {
    std::optional<Millis> wait;
    if (!tails_.empty())
        wait = Voice::feedInterval;
    for (const auto& [volume, playback] : channels_) {
        if (!playback || playback->paused || suspended_)
            continue;
        const bool fading = now_ < std::max(volume.end, playback->fadeIn.end);
        const Millis needed = std::min(fading ? frameTime : Voice::feedInterval, playback->remaining);
        wait = std::min(wait.value_or(needed), needed);
    }
    return wait ? std::optional(now_ + *wait) : std::nullopt;
}

void Audio::suspend() {
    suspended_ = true;
    // With the tails dropped and every channel skipped, nextUpdate() has nothing to wait for. The
    // channels' own paused flags stay as they are, which is how resume() knows what to leave
    // paused.
    tails_.clear();
    for (const Channel& channel : channels_)
        applyToVoice(channel);
    if (device_)
        device_->setPaused(true);
}

void Audio::resume() {
    // Cleared before the loop, because applyToVoice() reads it.
    suspended_ = false;
    if (device_)
        device_->setPaused(false);
    for (const Channel& channel : channels_)
        applyToVoice(channel);
}

std::vector<float> Audio::mix(Millis length) {
    return device_ && output_ == AudioOutput::Loopback ? device_->mix(length) : std::vector<float>{};
}

void Audio::start(Channel& channel, const std::string& file, Playback playback) {
    channel.playback = std::move(playback);
    // Sets the gain now and not at the next update, so that a track that fades in begins at
    // silence.
    applyToVoice(channel);
    if (onStart)
        onStart(file);
}

void Audio::setPaused(Channel& channel, bool paused) {
    if (channel.playback)
        channel.playback->paused = paused;
    applyToVoice(channel);
}

void Audio::applyToVoice(const Channel& channel) const {
    const auto& playback = channel.playback;
    if (!playback || !playback->voice)
        return;
    // The two ramps multiply: a channel at 0.5 with a track at 0.4 of its fade-in sounds at 0.2.
    playback->voice->setGain(channel.volume.at(now_) * playback->fadeIn.at(now_));
    playback->voice->setPaused(playback->paused || suspended_);
}

void Audio::finish(Channel& channel, bool completed) {
    // Taken out and reset before onComplete runs, so that the callback finds the channel free and
    // can start the next track on it.
    Playback playback = std::move(*channel.playback);
    channel.playback.reset();
    // The game clock can run ahead of the sound card, as when it catches up after a slow frame: let the sound end.
    if (completed && playback.voice && playback.voice->isSounding())
        tails_.push_back(std::move(playback.voice));
    if (playback.onComplete)
        playback.onComplete(completed);
}

} // namespace duskhold
