/*
 * Checks the motion and colour of single particles against values worked out by hand, then the
 * life of whole emitters on an engine's stage. A particle is given its time of birth and is asked
 * for its state at a later time, so those tests need no engine or stepping. The emitter tests
 * advance the engine by frames, 60 to the second, and count what is alive.
 */
#include "engine/particles/emitter.h"

#include "base/random.h"
#include "engine/engine.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(Particle, MovesGrowsAndFadesAsItsTypeAndItsEmitterSay) {
    constexpr ParticleType spark{.life = 10s,
                                 .speed = 100,
                                 .weight = 0.1,
                                 .alpha = 0,
                                 .fadeIn = 2,
                                 .fadeOut = 0.5,
                                 .fadeOutDelay = 1s,
                                 .growth = 1,
                                 .maxScale = 2.5,
                                 .colorDrift = {0, -0.25, -1}};
    Random random(1);
    // Born at 5 s, so 6 s below means an age of 1 s. Distances and sizes are doubled by the
    // emitter's scale, and its rotation of 90 sends the particle towards positive x.
    const Particle particle(spark, {.position = {10, 20}, .rotation = 90, .scale = 2}, 5s, random);

    EXPECT_NEAR(particle.placement(6s).origin.x, 10 + 2 * 100, 1e-9);
    EXPECT_NEAR(particle.placement(6s).origin.y, 20 + 2 * 15, 1e-9);
    EXPECT_DOUBLE_EQ(particle.placement(6s).xAxis.length(), 2 * 2);
    // Growth alone would make 1 + 2 = 3 at this age; maxScale holds it at 2.5.
    EXPECT_DOUBLE_EQ(particle.placement(7s).xAxis.length(), 2 * 2.5);
    EXPECT_EQ(particle.color(5250ms).a, 0.5);
    // Alpha rose by 2 a second to 1, then fell by 0.5 a second from an age of 1 s: 0.5 at 2 s.
    // Green drifts to 1 - 2 * 0.25, and blue stops at 0 instead of going to -1.
    EXPECT_EQ(particle.color(7s), (Color{1, 0.5, 0, 0.5}));
    EXPECT_FALSE(particle.isOver(7999ms));
    // The fade ends it long before its life of 10 s: 1 s of delay and 2 s of fading from a birth
    // at 5 s.
    EXPECT_TRUE(particle.isOver(8s));
}

TEST(Particle, AnOpacityAboveOneFadesLikeOneAndABrakedSplashComesToRestOutsideItsRing) {
    constexpr ParticleType splash{.life = 6s,
                                  .speed = -300,
                                  .speedChange = -6,
                                  .alpha = 100,
                                  .fadeOut = 0.25,
                                  .ringRadius = 50,
                                  .facesEmitter = true};
    Random random(1);
    const Particle particle(splash, {}, 0s, random);
    EXPECT_EQ(particle.color(2s).a, 0.5);
    // Chance picks the place on the ring, so only the distance is compared. A speed of 300 braked
    // at 6 a second covers 300 / 6 = 50 beyond the ring's 50.
    EXPECT_NEAR(particle.placement(3s).origin.length(), 50 + 300 / 6, 0.01);
}

class EmitterTest : public testing::Test {
protected:
    static constexpr ParticleType puff{.images = {"gfx_particles/flare.png"}, .size = {10, 10}, .life = 990ms};
    static constexpr std::array emissions{Emission{&puff, 4, 1900ms}, Emission{&puff, 2, 1900ms, 250ms}};

    Handle<Emitter> make(bool loops) {
        return engine.stage()->add<Emitter>(EmitterDefinition{emissions, {{100, 100}}, loops}, random);
    }

    // Declared before the engine and so destroyed after it, as the emitters on its stage are made
    // with this generator.
    Random random{1};
    Engine engine{{.assets = shippedAssets()}};
};

TEST_F(EmitterTest, ABurstIsDrawnInOneBatchAndThenLetsTheLoopSleep) {
    const auto emitter = make(false);
    emitter->burst();
    EXPECT_EQ(emitter->particleCount(), 4u);
    engine.advance(30);
    platform::DrawList list;
    engine.draw(list);
    // Half a second is past the delay of 250 ms, so 4 + 2 puffs are alive, each drawn as two
    // triangles of three vertices.
    EXPECT_EQ(list.vertices.size(), 6u * 6);
    EXPECT_EQ(list.batches.size(), 1u);

    engine.advance(60);
    EXPECT_EQ(emitter->particleCount(), 0u);
    EXPECT_EQ(engine.idleFrames(), std::nullopt);
}

TEST_F(EmitterTest, OnlyALoopingEmitterOutlastsItsDuration) {
    const auto once = make(false), looping = make(true);
    once->start();
    looping->start();
    engine.advance(95);
    EXPECT_EQ(once->particleCount(), 6u);
    engine.advance(600);
    EXPECT_EQ(once->particleCount(), 0u);
    EXPECT_EQ(looping->particleCount(), 6u);
}

} // namespace
} // namespace duskhold
