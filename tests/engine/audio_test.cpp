/*
 * Writes short tones to a temporary folder, plays them through the loopback output and measures
 * how loud each frequency is in the samples that come back. Two clocks matter: mix() takes sound
 * from the device, while update() tells the audio the game's time. listen() keeps both in step,
 * and tests that call mix() or update() on their own do so to pull them apart. Frequencies serve
 * as labels, so it can be told which file, or which part of one, is sounding.
 */
#include "engine/audio.h"

#include "support/folders.h"
#include "support/tones.h"

#include <gmock/gmock.h>

#include <fstream>

namespace duskhold {
namespace {

using testing::ElementsAre;

class AudioTest : public testing::Test {
protected:
    /// Lets time pass, waking only as often as the audio asks to be woken.
    std::vector<float> listen(Millis time) {
        std::vector<float> heard;
        for (const Millis end = now + time; now < end;) {
            // Steps to the next requested update, but never past the end and at least 1 ms ahead,
            // so that a request for now or earlier cannot stall the loop. With no request, one
            // step covers the rest.
            const Millis next = std::min(end, std::max(audio.nextUpdate().value_or(end), now + 1ms));
            // The interval is mixed before the clock moves to its end, as a real device would have
            // played it by then.
            const auto piece = audio.mix(next - now);
            heard.insert(heard.end(), piece.begin(), piece.end());
            audio.update(now = next);
        }
        return heard;
    }

    double level(double hertz, Millis time = 100ms) { return loudness(listen(time), hertz); }

    TemporaryFolder assets;
    // Must come after assets: it is built from that folder's path and is destroyed before the
    // folder.
    Audio audio{assets.path(), AudioOutput::Loopback};
    Millis now{};
};

TEST_F(AudioTest, AnEffectPlaysToItsEndWithoutItsHandleAndThenAllIsQuiet) {
    writeTones(assets / "beep.wav", {{400, 300ms}});
    // The handle is a temporary and gone after this line, yet the sound has to play to its end.
    EXPECT_TRUE(audio.play(audio.load("beep.wav")));
    EXPECT_NEAR(level(400, 300ms), 1, 0.03);
    EXPECT_NEAR(level(400, 300ms), 0, 0.01);
    // With nothing left to play, the audio no longer asks to be woken.
    EXPECT_EQ(audio.nextUpdate(), std::nullopt);
}

TEST_F(AudioTest, AnEffectIsNotCutShortByAClockThatJumpsAhead) {
    writeTones(assets / "beep.wav", {{400, 200ms}});
    audio.play(audio.load("beep.wav"));
    // The clock passes the sound's 200 ms while none of it has been taken by the device, so its
    // end must not be judged by the clock.
    audio.update(now = 1s);
    EXPECT_NEAR(level(400), 1, 0.03);
}

TEST_F(AudioTest, AFileThatIsMissingOrNoSoundGivesNothing) {
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(assets / "text.mp3") << "This is no sound.";
    writeTones(assets / "empty.wav", {});
    audio.onStart = [](const std::string& file) { ADD_FAILURE() << file; };
    for (const char* file : {"missing.mp3", "text.mp3", "empty.wav"}) {
        EXPECT_FALSE(audio.load(file)) << file;
        // Playing the empty handle from a failed load is allowed and reports false.
        EXPECT_FALSE(audio.play(audio.load(file))) << file;
        EXPECT_FALSE(audio.stream(1, file)) << file;
    }
}

TEST_F(AudioTest, EffectsLeaveTheReservedChannelsAlone) {
    writeTones(assets / "beep.wav", {{400, 100ms}});
    const Sound beep = audio.load("beep.wav");
    // Fills every channel open to effects; the next effect is refused, but a stream on channel 8
    // still starts. A second stream there fails while the first is playing.
    for (int n = Audio::reservedChannels; n < Audio::channelCount; ++n)
        EXPECT_TRUE(audio.play(beep));
    EXPECT_FALSE(audio.play(beep));
    EXPECT_TRUE(audio.stream(8, "beep.wav"));
    EXPECT_FALSE(audio.stream(8, "beep.wav"));
    // Just past the 100 ms of the effects, whose channels then become free again.
    listen(101ms);
    EXPECT_TRUE(audio.play(beep));
}

TEST_F(AudioTest, SevenStreamsPlayAtOnceEachAtItsChannelsVolume) {
    for (int channel = 1; channel <= 7; ++channel) {
        const std::string file = std::to_string(channel) + ".wav";
        writeTones(assets / file, {{200.0 * channel, 3s}});
        // The volume belongs to the channel, so it can be set before the stream starts and applies
        // to it.
        audio.fade(channel, channel / 7.0, 1ms);
        audio.stream(channel, file);
    }
    // Stops short of the 3 s files, so that no ending lowers the measured levels.
    const auto heard = listen(2900ms);
    for (int channel = 1; channel <= 7; ++channel)
        EXPECT_NEAR(loudness(heard, 200.0 * channel), channel / 7.0, 0.02) << channel;
}

TEST_F(AudioTest, AFadeInRisesOnlyToTheChannelsVolumeAndAFadeGoesOnFromThere) {
    writeTones(assets / "track.wav", {{600, 4s}});
    audio.fade(1, 0.8, 0ms);
    audio.stream(1, "track.wav", {.fadeIn = 1s});
    // The average over half a second of a straight rise to 0.8: from 0 to 0.4 gives 0.2, from 0.4
    // to 0.8 gives 0.6.
    EXPECT_NEAR(level(600, 500ms), 0.2, 0.03);
    EXPECT_NEAR(level(600, 500ms), 0.6, 0.03);
    EXPECT_NEAR(level(600), 0.8, 0.03);
    EXPECT_GE(*audio.nextUpdate() - now, 200ms) << "steady music lets the loop sleep";

    // Starts from the present 0.8 and not from 1, so the averages are the same two in reverse.
    audio.fade(1, 0, 1s);
    EXPECT_NEAR(level(600, 500ms), 0.6, 0.03);
    EXPECT_NEAR(level(600, 500ms), 0.2, 0.03);
    EXPECT_NEAR(level(600), 0, 0.01);
}

TEST_F(AudioTest, APausedTrackKeepsItsPlaceAndStaysPausedThroughASuspension) {
    // The pitch changes at 500 ms, exactly where the track is paused, so hearing 800 later shows
    // that it kept its place and did not start over.
    writeTones(assets / "paused.wav", {{400, 500ms}, {800, 500ms}});
    writeTones(assets / "playing.wav", {{1200, 5s}});
    audio.stream(1, "paused.wav");
    audio.stream(2, "playing.wav");
    listen(500ms);
    audio.pause(1);
    listen(2s);

    audio.suspend();
    EXPECT_NEAR(loudness(audio.mix(200ms), 1200), 0, 0.02);
    audio.resume();
    const auto heard = listen(200ms);
    EXPECT_NEAR(loudness(heard, 1200), 1, 0.03);
    // Ending the suspension wakes the playing stream only; the paused one waits for its own
    // resume(1).
    EXPECT_NEAR(loudness(heard, 800), 0, 0.01);
    EXPECT_TRUE(audio.isPaused(1));

    audio.resume(1);
    EXPECT_NEAR(level(800, 450ms), 1, 0.03);
}

TEST_F(AudioTest, AStreamThatRanDryPlaysOn) {
    writeTones(assets / "track.wav", {{400, 4s}});
    audio.stream(1, "track.wav");
    // Takes 2 s without any update, so the stream gets no chance to refill; the late update must
    // set it going again.
    audio.mix(2s);
    audio.update(now = 100ms);
    EXPECT_NEAR(level(400), 1, 0.03);
}

TEST_F(AudioTest, CompletionsComeOnTheGameClockEvenWithoutADevice) {
    writeTones(assets / "track.wav", {{400, 1s}});
    // With no device nothing is ever mixed, so update() alone has to decide when a track has
    // ended.
    Audio silent(assets.path(), AudioOutput::Silent);
    std::vector<bool> reports;
    const StreamOptions reported{.onComplete = [&](bool completed) { reports.push_back(completed); }};
    // Starts a new stream from inside a completion, so update() has to cope with its channels
    // changing during the callback.
    silent.stream(1, "track.wav", {.onComplete = [&](bool) { silent.stream(2, "track.wav", reported); }});
    silent.stream(3, "track.wav", reported);
    silent.stop(3);

    silent.update(1000ms);
    // The second track starts when the first ends at 1000 ms and is thus due at 2000 ms. Until
    // then the only report is the false from the stopped channel 3.
    silent.update(1999ms);
    EXPECT_THAT(reports, ElementsAre(false));
    silent.update(2000ms);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

} // namespace
} // namespace duskhold
