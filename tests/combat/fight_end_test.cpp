/*
 * Calls endCombat on fights set up as won or lost and checks what the survivor is left with.
 */
#include "base/random.h"
#include "combat/fight.h"
#include "rules/rules.h"
#include "support/recording_outlets.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

class FightEndTest : public testing::Test {
protected:
    Random random{1};
    RecordingOutlets outlets;
    Rules rules{{}, random, outlets};
    // The fight and the rules work on one session, so what rules.changer alters is visible here.
    SessionRecord& session = *rules.sessionManager.session;
    Fight fight{session, random, outlets};
};

TEST_F(FightEndTest, AFightCostsPsycheAndLeavesTheSurvivorAlive) {
    struct Case {
        bool died;
        double health, psyche, healthAfter, psycheAfter;
    };
    // A win costs 2 psyche and a loss 20. A result below zero becomes 1, as with 1 - 2 or 15 - 20,
    // while an exact 0 from 2 - 2 stays.
    for (const Case& c : {
             Case{false, 30, 60, 30, 58},
             Case{false, 30, 2, 30, 0},
             Case{false, 30, 1, 30, 1},
             Case{false, -4, 60, 1, 58}, // A blast landed during the winning fade.
             Case{true, -3, 60, 1, 40},
             Case{true, 0.5, 15, 1, 1},
         }) {
        session.survivor = {.physicalHealth = c.health, .mentalHealth = c.psyche};
        fight.playerDead = c.died;
        EXPECT_EQ(endCombat(fight, rules.changer), c.died ? CombatEndType::Lose : CombatEndType::Win);
        EXPECT_EQ(session.survivor.physicalHealth, c.healthAfter);
        EXPECT_EQ(session.survivor.mentalHealth, c.psycheAfter);
    }
    EXPECT_EQ(session.stats.defeated, 2);
    EXPECT_TRUE(rules.changer.getIconBuffer().empty());
}

TEST_F(FightEndTest, PointsEarnedAreDoubledAndShownEvenAfterALoss) {
    fight.pendingMeleePoints = 2;
    fight.pendingFirearmsPoints = 1;
    killPlayer(fight);
    endCombat(fight, rules.changer);
    // Melee starts at 15 and gains 2 doubled, giving 19; firearms gets 15 + 2 = 17.
    EXPECT_EQ(session.survivor.skills[Skill::Melee], 19);
    EXPECT_EQ(session.survivor.skills[Skill::Firearms], 17);
    EXPECT_EQ(rules.changer.getIconBuffer().size(), 2u);
}

} // namespace
} // namespace duskhold
