/*
 * Fades music in and out on numbered audio channels. A switch lowers the old channel to silence
 * and schedules its pause, then resumes the new channel or streams its current track. When a track
 * runs to its end, the completion callback moves the channel's playlist position on and streams
 * the next one. Mute changes the volume alone, so a muted channel keeps its place.
 */
#include "shell/audio/music_manager.h"

#include "base/random.h"
#include "engine/audio.h"
#include "shell/audio/sound_catalogue.h"
#include "shell/debugger.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr Millis fadeTime = 500ms;
// 0.7 of 500 ms is 350 ms, so the volume reaches zero 150 ms before `fadeOut` pauses the channel,
// and the pause is not heard as a cut.
constexpr Millis fadeOutTime = 0.7 * fadeTime;
// At 600 ms the lock outlasts the 500 ms volume fade, so a second toggle cannot start in the
// middle of it.
constexpr Millis muteLockTime = fadeTime + 100ms;

std::vector<std::string_view> playlistOf(MusicChannel channel) {
    switch (channel) {
    case MusicChannel::Menu: return {"music_ambient.mp3"};
    case MusicChannel::Home: return {"music_cendre.mp3"};
    case MusicChannel::Exploration: return {"music_atmosphere.mp3", "music_spooksy.mp3", "music_darkenedflame.mp3"};
    case MusicChannel::Fight: return {"music_stateofterror.mp3", "music_tastetherainbow.mp3", "music_mrsmiley.mp3"};
    case MusicChannel::Boss: return {"music_boss.mp3"};
    case MusicChannel::FinalBoss: return {"music_cendre.mp3"};
    case MusicChannel::Triumph: return {"music_arpedtriumphant.mp3"};
    }
    return {};
}

// The enumerators start at 1, so these numbers run from 1 to 7, and `stateOf` takes one off to
// index its array.
int numberOf(MusicChannel channel) {
    return static_cast<int>(channel);
}

} // namespace

MusicManager::MusicManager(Audio& audio, Clock& clock, Random& random, const Debugger& debugger, bool muted)
    : audio_(audio), debugger_(debugger), scope_(clock), muted_(muted) {
    // The first fight of a run always has the same track; the only other list of several starts anywhere.
    const auto tracks = static_cast<int>(playlistOf(MusicChannel::Exploration).size());
    stateOf(MusicChannel::Exploration).position = random.between(0, tracks - 1);
}

void MusicManager::toggleMusicByChannel(MusicChannel channel) {
    // A channel keeps playing until its delayed pause, so one with a pause pending counts as off,
    // and toggling it again brings it back.
    if (audio_.isPlaying(numberOf(channel)) && !stateOf(channel).pendingPause.active())
        fadeOut(channel);
    else
        fadeIn(channel);
}

void MusicManager::changeToChannel(MusicChannel channel) {
    if (channel == currentLiveChannel_)
        return;
    // This must run before `currentLiveChannel_` is overwritten, or the new channel would be faded
    // out instead of the old one.
    fadeOut(currentLiveChannel_);
    fadeIn(channel);
    currentLiveChannel_ = channel;
}

bool MusicManager::toggleMuteMusic() {
    debugger_.print(fmt::format("toggleMuteMusic: Toggling music. Currently muteFlag={}", muted_));
    if (muteLock_.active())
        return false;
    muted_ = !muted_;
    audio_.fade(numberOf(currentLiveChannel_), liveVolume(), fadeTime);
    // The task does nothing when it fires; only its being active matters, as the lock tested
    // above.
    muteLock_ = scope_.after(muteLockTime, [] {});
    return true;
}

MusicManager::ChannelState& MusicManager::stateOf(MusicChannel channel) {
    return channels_[numberOf(channel) - 1];
}

void MusicManager::fadeIn(MusicChannel channel) {
    const int number = numberOf(channel);
    // A channel that is called back during its fade-out must not be paused after all.
    stateOf(channel).pendingPause.cancel();
    audio_.resume(number);
    if (audio_.isPlaying(number)) {
        audio_.fade(number, liveVolume(), muted_ ? 0ms : fadeTime);
    } else {
        // The volume is set without a fade here because the stream started next brings its own
        // fade-in.
        audio_.fade(number, liveVolume(), 0ms);
        playCurrentTrack(channel);
    }
}

void MusicManager::fadeOut(MusicChannel channel) {
    audio_.fade(numberOf(channel), 0, fadeOutTime);
    Task& pendingPause = stateOf(channel).pendingPause;
    // After two fade-outs in a row a single pause remains, timed from the second.
    pendingPause.cancel();
    pendingPause = scope_.after(fadeTime, [this, channel] { audio_.pause(numberOf(channel)); });
}

void MusicManager::playCurrentTrack(MusicChannel channel) {
    const auto playlist = playlistOf(channel);
    const auto rotate = [this, channel, tracks = playlist.size()](bool completed) {
        if (!completed)
            return;
        std::size_t& position = stateOf(channel).position;
        // With three tracks, position 2 wraps to 0. With one track the position stays 0, so the
        // same file plays again.
        position = (position + 1) % tracks;
        playCurrentTrack(channel);
    };
    audio_.stream(numberOf(channel), fmt::format("{}{}", soundFolder, playlist[stateOf(channel).position]),
                  {.fadeIn = fadeTime, .onComplete = scope_.guard(rotate)});
}

} // namespace duskhold
