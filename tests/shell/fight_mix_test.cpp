/*
 * Mixes thirty seconds of the heaviest fight over the boss music without a sound device and checks
 * the loudest sample. In each 50 ms tick the audio is brought up to date, the sounds that are due
 * are started, and the tick's samples are mixed and measured.
 */
#include "base/random.h"
#include "shell/audio/sounds.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace duskhold {
namespace {

// Every file plays at full volume, so only the levels they were made at keep their sum within bounds.
TEST(FightMix, TheBusiestFightDoesNotClipOverItsMusic) {
    Audio audio(shippedAssets(), AudioOutput::Loopback);
    // The fixed seed makes the choice among takes the same on each run, so a peak that is too high
    // can be reproduced.
    Random random(1);
    Sounds sounds(audio, random);
    sounds.loadSoundEffects();
    const FightSounds& fight = sounds.fight();
    ASSERT_TRUE(audio.stream(1, "sounds/music_boss.mp3"));

    const struct {
        SoundSet takes;
        // Counted in ticks of 50 ms, so the rifle's 5 means a shot each 250 ms. All sources start
        // together on tick 0.
        int everyTicks;
    } sources[]{{fight.assaultRifleSounds, 5}, {fight.dogHitSounds, 17},
                {fight.clawHitSounds, 23},     {fight.soldierHitSounds, 50},
                {fight.zombieBiteSounds, 25},  {fight.bearHitSounds, 35},
                {fight.tankHitSounds, 70},     {{fight.explosiveMinorSound, fight.explosiveMajorSound}, 60}};

    constexpr Millis tickTime = 50ms;
    float peak = 0;
    for (int tick = 0; tick * tickTime < 30s; ++tick) {
        audio.update(tick * tickTime);
        for (const auto& [takes, everyTicks] : sources)
            if (tick % everyTicks == 0)
                sounds.play(takes);
        for (const float sample : audio.mix(tickTime))
            peak = std::max(peak, std::abs(sample));
    }
    // A silent mix would pass the upper bound, so this makes sure that something was heard.
    EXPECT_GT(peak, 0.5);
    EXPECT_LT(peak, 1);
}

} // namespace
} // namespace duskhold
