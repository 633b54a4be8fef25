/*
 * Drives tickEngine step by step with a clock that the fixture moves, and reads what a step
 * reports or does to monsters and survivor. Monsters are spawned at exact distances, and the
 * survivor gets health to spare where a test has to outlast many attacks. As no real time passes,
 * steps and attacks can be counted exactly.
 */
#include "combat/engine_step.h"

#include "combat/fight_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;

class EngineStepTest : public FightTest {
protected:
    // Moves the clock on by six frames before ticking, so a test counts steps instead of time.
    StepReport step() { return tickEngine(fight, now += 6 * frameTime); }

    static Monster withBrain(Brain brain) {
        Monster row = zombie();
        row.Brain = brain;
        return row;
    }
};

TEST_F(EngineStepTest, EachBrainAttacksFromJustInsideItsRange) {
    for (const auto& [brain, range] : {std::pair{Brain::Soldier, 40}, {Brain::Spitter, 30}, {Brain::Dog, 5}}) {
        fight.monsterGroups.clear();
        spawn(range, withBrain(brain));
        EXPECT_TRUE(step().attacks.empty()) << range;
        fight.monsterGroups.clear();
        const CombatMonster& inside = spawn(range - 1, withBrain(brain));
        EXPECT_THAT(step().attacks, ElementsAre(testing::Field(&MonsterAttack::monster, &inside))) << range;
    }
}

TEST_F(EngineStepTest, AMonsterWalksFullPaceUntilInRangeAndThenByTheSurvivorsSupplies) {
    session.survivor.physicalHealth = 1000;
    const CombatMonster& soldier = spawn(60, withBrain(Brain::Soldier));
    const auto coveredIn = [&](int steps) {
        const double before = soldier.scale;
        while (steps-- > 0)
            step();
        return (soldier.scale - before) / maxDepthScale * 100;
    };
    // Ten steps cover 5 hundredths of the depth, from 60 to 55. Thirty more reach the range of 40,
    // so after the next 35 the soldier is measured wholly inside it, at a quarter of the pace.
    EXPECT_NEAR(coveredIn(10), 5, 1e-9);
    EXPECT_NEAR(soldier.alpha, 0.6, 1e-9);
    coveredIn(35);
    EXPECT_NEAR(coveredIn(10), 1.25, 1e-9);
    // With supplies at 0.9 it comes on twice as fast, at half its full pace.
    session.supplies = 0.9;
    EXPECT_NEAR(coveredIn(10), 2.5, 1e-9);
    coveredIn(200);
    EXPECT_EQ(soldier.scale, maxDepthScale);
    EXPECT_DOUBLE_EQ(soldier.position.y, 720);
}

TEST_F(EngineStepTest, AttacksComeAtOnceAndThenAtTheMonstersOwnBeat) {
    session.survivor.physicalHealth = 1000;
    spawn(0);
    int hits = 0;
    for (int n = 0; n < 1000; ++n) {
        const auto attacks = step().attacks;
        // One attack in 25 steps, starting with the first, gives 40 in 1000; wasHit counts them
        // including the misses.
        ASSERT_EQ(attacks.size(), n % 25 == 0 ? 1u : 0u) << n;
        hits += std::ranges::count(attacks, true, &MonsterAttack::hit);
    }
    EXPECT_EQ(session.survivor.physicalHealth, 1000 - 5 * hits);
    EXPECT_LT(hits, 40);
    EXPECT_EQ(session.stats.wasHit, 40);
}

TEST_F(EngineStepTest, TheDeadLeaveOneAStepAndTheLastEndsTheFightUnlessItIsASandbox) {
    // The sandbox goes first because the other round stops the engine.
    for (const bool sandbox : {true, false}) {
        fight.isSandbox = sandbox;
        for (int n = 0; n < 3; ++n)
            spawn(0).takeDamage(1e6);
        EXPECT_TRUE(step().attacks.empty());
        EXPECT_EQ(fight.monsterGroups.size(), 3u) << "still shaking";

        for (CombatMonster* monster : fight.monsterGroups)
            monster->endShake();
        EXPECT_EQ(step().end, std::nullopt);
        EXPECT_EQ(step().end, std::nullopt);
        EXPECT_EQ(step().end, sandbox ? std::nullopt : std::optional(CombatEndType::Win));
        EXPECT_EQ(fight.engineStop, !sandbox);
    }
}

TEST_F(EngineStepTest, LessThanOneHealthIsDeathAndStopsEverything) {
    // One bite of 5 leaves 0.5, which is above zero but counts as death.
    session.survivor.physicalHealth = 5.5;
    spawn(0);
    ASSERT_EQ(step().end, CombatEndType::Lose);
    EXPECT_TRUE(fight.playerDead);
    now += 10s;
    EXPECT_TRUE(step().attacks.empty());
}

} // namespace
} // namespace duskhold
