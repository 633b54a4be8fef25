/*
 * Listens to the music manager instead of asking it: each track is a pure tone, and the mixed
 * sound is searched for those pitches. The fixture writes the tracks, starts the menu music and
 * moves the clock only inside listen(), so each test knows how far a track has come. The tests
 * cover cross-fades, resuming, playlists and muting. Because playing() listens too, its 100 ms
 * count in all the timings.
 */
#include "shell/audio/music_manager.h"

#include "base/random.h"
#include "engine/audio.h"
#include "shell/debugger.h"
#include "shell/settings.h"
#include "support/folders.h"
#include "support/tones.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using enum MusicChannel;

// Each track is a pitch of its own. The menu's has two, so that one can hear how far it has come.
constexpr double menu = 300, menuLater = 500, home = 700, fight1 = 900, fight2 = 1100, fight3 = 1300;

class MusicTest : public testing::Test {
protected:
    MusicTest() {
        writeTones(assets / "sounds/music_ambient.mp3", {{menu, 2s}, {menuLater, 4s}});
        writeTones(assets / "sounds/music_cendre.mp3", {{home, 6s}});
        writeTones(assets / "sounds/music_stateofterror.mp3", {{fight1, 1500ms}});
        writeTones(assets / "sounds/music_tastetherainbow.mp3", {{fight2, 1500ms}});
        writeTones(assets / "sounds/music_mrsmiley.mp3", {{fight3, 1500ms}});
        // This starts playback, so the tone files have to be written before it.
        music.toggleMusicByChannel(Menu);
    }

    // Keeps only the sound of the latest call. Each frame is mixed first, then the audio is
    // updated to the end of that frame and the clock follows. A time of 0 runs no frame at all.
    void listen(Millis time) {
        heard.clear();
        for (long frames = std::lround(time / frameTime); frames > 0; --frames) {
            std::ranges::copy(audio.mix(frameTime), std::back_inserter(heard));
            audio.update(clock.now() + frameTime);
            clock.step();
        }
    }

    /// The pitches that are there at all in the next tenth of a second, each of which must be at full volume.
    std::vector<double> playing() {
        listen(100ms);
        std::vector<double> pitches;
        for (const double pitch : {menu, menuLater, home, fight1, fight2, fight3}) {
            if (loudness(heard, pitch) > 0.02) {
                EXPECT_NEAR(loudness(heard, pitch), 1, 0.05) << pitch;
                pitches.push_back(pitch);
            }
        }
        return pitches;
    }

    TemporaryFolder assets;
    Audio audio{assets.path(), AudioOutput::Loopback};
    Clock clock;
    Random random{1};
    Settings settings;
    Debugger debugger{settings, [](std::string_view) {}};
    MusicManager music{audio, clock, random, debugger, false};
    std::vector<float> heard;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MusicTest, AChangeCrossFadesAndComingBackResumesTheTrackWhereItWas) {
    listen(1200ms);
    // Menu is already live, so this must neither restart nor fade it, and playing() would notice a
    // lower volume.
    music.changeToChannel(Menu);
    EXPECT_THAT(playing(), ElementsAre(menu));

    music.changeToChannel(Home);
    listen(350ms);
    // The levels fit averages over these 350 ms. A straight fall from 1 to 0 gives 0.5, and a rise
    // that takes 500 ms gets to 0.7 and gives 0.35.
    EXPECT_NEAR(loudness(heard, menu), 0.5, 0.05);
    EXPECT_NEAR(loudness(heard, home), 0.35, 0.05);
    listen(5s);
    EXPECT_THAT(playing(), ElementsAre(home));

    music.changeToChannel(Menu);
    listen(550ms);
    // The menu track had run for 1200 + 100 + 350 ms before it stopped, so 550 ms more puts it at
    // 2.2 s, past the change of pitch at 2 s. Had it restarted, it would be at 0.55 s and still on
    // the first pitch.
    EXPECT_THAT(playing(), ElementsAre(menuLater));
}

TEST_F(MusicTest, AfterChangesAtAnySpeedOnlyTheLiveChannelPlays) {
    // With a gap of 0 all six changes fall in the same instant, and the others interrupt fades at
    // various stages or come just as they end.
    for (const Millis gap : {0ms, 100ms, 400ms, 500ms}) {
        for (const MusicChannel channel : {Home, Fight, Home, Menu, Fight, Home}) {
            music.changeToChannel(channel);
            listen(gap);
        }
        listen(550ms);
        EXPECT_TRUE(audio.isPlaying(2) && audio.isPaused(1) && audio.isPaused(4)) << gap.count();
        listen(100ms);
        EXPECT_GT(loudness(heard, home), 0.1) << gap.count();
    }
}

TEST_F(MusicTest, APlaylistGoesRoundAndATrackThatEndsWhileFadingAdvancesItsOwnChannel) {
    music.changeToChannel(Fight);
    listen(700ms);
    for (const double track : {fight1, fight2, fight3}) {
        EXPECT_THAT(playing(), ElementsAre(track));
        // With the 100 ms of playing() this makes 1500 ms, the length of one track, so each check
        // falls about 700 ms into the next one.
        listen(1400ms);
    }
    // The playlist has come round to its first track, which is now about 1350 ms in. Its last 150
    // ms run out during the fade to Home, so the fight channel has to move on to its second track
    // while Home plays undisturbed.
    listen(650ms);
    music.changeToChannel(Home);
    listen(2s);
    EXPECT_THAT(playing(), ElementsAre(home));
    music.changeToChannel(Fight);
    listen(550ms);
    EXPECT_THAT(playing(), ElementsAre(fight2));
}

TEST_F(MusicTest, MutedMusicStaysSilentThroughChangesAndTracksUntilUnmuted) {
    EXPECT_TRUE(music.toggleMuteMusic());
    listen(550ms);
    // The result tells whether music is on: false here, with silence after it, and true below,
    // where the music returns.
    EXPECT_FALSE(music.toggleMuteMusic());
    EXPECT_TRUE(music.musicIsMutedFlag());

    for (const MusicChannel channel : {Home, Menu, Fight}) {
        music.changeToChannel(channel);
        listen(1600ms);
        EXPECT_LT(std::ranges::max(heard), 1e-4);
    }
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_TRUE(music.toggleMuteMusic());
    listen(550ms);
    // Tracks go on while muted. Fight ran for 1600 ms in the loop, past the 1500 ms of its first
    // track, so the second is heard.
    EXPECT_THAT(playing(), ElementsAre(fight2));
}

} // namespace
} // namespace duskhold
