/*
 * Checks that sound names lead to files only for takes that exist, and that playing a set picks
 * among the takes that loaded. Tone files in a temporary folder and a silent output let the test
 * learn from a callback which files were started.
 */
#include "shell/audio/sounds.h"

#include "base/random.h"
#include "shell/audio/sound_catalogue.h"
#include "support/folders.h"
#include "support/tones.h"

#include <gmock/gmock.h>

#include <set>

namespace duskhold {
namespace {

TEST(SoundCatalogue, KnowsEveryTakeOfASoundAndNoMore) {
    EXPECT_EQ(soundFileNamed("bearBite4Path"), "sounds/sound_bear_hit4.mp3");
    EXPECT_EQ(soundFileNamed("tankMiss2Path"), "sounds/sound_tank_miss1.mp3");
    EXPECT_EQ(soundFileNamed("explosionMinor"), "sounds/sound_explosion2.mp3");
    // Take 4 exists, so 5 is one past the end, and counting starts above 0.
    for (const char* name : {"bearBite5Path", "bearBite0Path", "bearBite{}Path", "../memory.json", ""})
        EXPECT_EQ(soundFileNamed(name), std::nullopt) << name;
}

TEST(Sounds, ASetPlaysAnyTakeThatLoadedAndNothingBeforeItIsLoaded) {
    TemporaryFolder assets;
    for (const char* file : {"sounds/sound_tank_hit1.mp3", "sounds/sound_tank_hit3.mp3"})
        writeTones(assets / file, {{440, 10ms}});
    Audio audio(assets.path(), AudioOutput::Silent);
    std::set<std::string> heard;
    audio.onStart = [&](const std::string& file) { heard.insert(file); };
    Random random(1);
    Sounds sounds(audio, random);

    sounds.play(sounds.fight().tankHitSounds);
    EXPECT_TRUE(heard.empty());
    sounds.loadSoundEffects();
    // Twenty plays bring up both files, and the std::set drops repeats and sorts, so the order of
    // play does not matter.
    for (int n = 0; n < 20; ++n)
        sounds.play(sounds.fight().tankHitSounds);
    EXPECT_THAT(heard, testing::ElementsAre("sounds/sound_tank_hit1.mp3", "sounds/sound_tank_hit3.mp3"));
}

} // namespace
} // namespace duskhold
