/*
 * Launches the game through the shared fixture and judges its start by the log, the sounds and the
 * text on screen. One launch gets a different assets folder to provoke an error. The timing and
 * seed helpers are called directly, without a game.
 */
#include "app/start_up.h"
#include "shell/audio/sounds.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::Contains;

using StartUp = GameFixture;

TEST_F(StartUp, TimesFourteenStepsAndReachesTheTitleWithItsMusic) {
    launch();
    std::string steps;
    // A step's opening line becomes < and its timing line >, so the alternating pairs also prove
    // that no step starts inside another.
    for (const std::string& line : log)
        steps += line.find("BOOTUP: ") != std::string::npos ? "<" : line.ends_with("s]\n") ? ">" : "";
    EXPECT_EQ(steps, "<><><><><><><><><><><><><><>");
    EXPECT_THAT(driver->heard(), Contains("sounds/music_ambient.mp3"));
}

TEST_F(StartUp, LoadsTheFightSoundsBehindAWall) {
    launch();
    ASSERT_TRUE(driver->waitUntil([&] { return driver->reads("Please wait: "); }));
    EXPECT_FALSE(game().sounds.soundEffectsHaveBeenLoaded());
    driver->wait(100ms);
    EXPECT_TRUE(game().sounds.soundEffectsHaveBeenLoaded());
    EXPECT_FALSE(driver->reads("Please wait: "));
}

TEST_F(StartUp, WithoutAnyAssetsSaysWhatIsMissing) {
    options.assets = ownAssets.path();
    launch();
    expectError("data/Event.xml");
}

TEST(StartUpPieces, TimingLinesRoundHalvesUp) {
    const std::pair<Millis, std::string> cases[]{
        {20ms, "[0s]\n"}, {849ms, "[0.8s]\n"}, {850ms, "[0.9s]\n"}, {1000ms, "[1s]\n"}};
    for (const auto& [elapsed, line] : cases)
        EXPECT_EQ(StepTimer::timingLine(elapsed), line);
}

TEST(StartUpPieces, TheClocksFastestDigitsLeadTheSeed) {
    // The last seven digits, 123.4567, are read backwards as 7654321.
    EXPECT_EQ(seedFromClock(1'700'000'123.4567), 7654321);
}

} // namespace
} // namespace duskhold
