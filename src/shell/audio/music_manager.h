#pragma once

#include "engine/time/scope.h"

#include <array>

namespace duskhold {

class Audio;
class Debugger;
class Random;

/// Each has a playlist of its own, and plays on the reserved audio channel of the same number.
enum class MusicChannel { Menu = 1, Home, Exploration, Fight, Boss, FinalBoss, Triumph };

/// Plays the background music. One channel is live at a time. A change cross-fades and pauses the old channel, so
/// that its track goes on from the same place when the player comes back.
class MusicManager {
public:
    MusicManager(Audio& audio, Clock& clock, Random& random, const Debugger& debugger, bool muted);

    /// Fades a channel out if it is playing, and in if it is not. Start-up begins the first channel with it.
    void toggleMusicByChannel(MusicChannel channel);

    /// Does nothing when the channel is live already.
    void changeToChannel(MusicChannel channel);

    /// False while the last mute or unmute is still fading.
    bool toggleMuteMusic();

    MusicChannel currentLiveChannel() const { return currentLiveChannel_; }
    bool musicIsMutedFlag() const { return muted_; }

private:
    struct ChannelState {
        std::size_t position = 0;
        Task pendingPause;
    };

    ChannelState& stateOf(MusicChannel channel);
    void fadeIn(MusicChannel channel);
    void fadeOut(MusicChannel channel);
    void playCurrentTrack(MusicChannel channel);
    double liveVolume() const { return muted_ ? 0 : 1; }

    Audio& audio_;
    const Debugger& debugger_;
    Scope scope_;
    std::array<ChannelState, 7> channels_;
    MusicChannel currentLiveChannel_ = MusicChannel::Menu;
    Task muteLock_;
    bool muted_;
};

} // namespace duskhold
