/*
 * Checks what settleLoadedSession does to a decoded session in place: it limits numbers to
 * storable ranges and adds listed flags that are absent. Both tests compare the whole record with
 * an expected one, so a field that changes unasked fails them as well.
 */
#include "rules/session/loaded_session.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

// Each number has its own range. Day counts may go below zero and are cut at the same size on both
// sides, while rangedCount stops at 30 and a location at 100. The survivor's own caps are not
// applied: supplies of 5000 and a Stealth of 400 stay as loaded.
TEST(LoadedSession, NumbersAreBroughtIntoWhatTheGameCanStoreButNotDownToTheirCaps) {
    SessionRecord handEdited{.scoreMod = 7,
                             .daysLeft = -1e5,
                             .daysPlayed = 1e30,
                             .meleeCount = -3,
                             .rangedCount = 99,
                             .supplies = 5000,
                             .explosivesMinor = -1,
                             .explosivesMajor = 1e9};
    handEdited.locations = {{"marinaExplored", 250}, {"downtownExplored", -5}};
    handEdited.survivor.physicalHealth = -50;
    handEdited.survivor.mentalHealth = 1e9;
    handEdited.survivor.maxes.maxPhysicalLevel = 1e300;
    handEdited.survivor.maxes.maxSuppliesLevel = -5000;
    handEdited.survivor.skills[Skill::Stealth] = 400;
    handEdited.survivor.maxes.maxSkill[Skill::Melee] = 30;
    // A high score may be negative and is only cut to -largestCount, whereas the count of enemies
    // killed rises to 0.
    handEdited.stats.highScore = -1e20;
    handEdited.stats.enemiesKilled = -7;
    handEdited.stats.endingID = 12;

    SessionRecord expected{.scoreMod = 1,
                           .daysLeft = -largestDayCount,
                           .daysPlayed = largestDayCount,
                           .meleeCount = 0,
                           .rangedCount = 30,
                           .supplies = 5000, // Above its cap of 200, as a testers' preset leaves it.
                           .explosivesMinor = 0,
                           .explosivesMajor = 100};
    expected.locations = {{"marinaExplored", 100}, {"downtownExplored", 0}};
    expected.survivor.physicalHealth = 0;
    expected.survivor.mentalHealth = largestCount;
    expected.survivor.maxes.maxPhysicalLevel = largestCap;
    expected.survivor.maxes.maxSuppliesLevel = -largestCap;
    expected.survivor.skills[Skill::Stealth] = 400;
    expected.survivor.maxes.maxSkill[Skill::Melee] = 30;
    expected.survivor.skills[Skill::Melee] = 15;
    expected.stats.highScore = -largestCount;
    expected.stats.enemiesKilled = 0;
    expected.stats.endingID = 12; // The slot screen reports an ending that does not exist.

    // With empty lists of locations and flags there is nothing to add, which leaves just the
    // numbers to settle.
    settleLoadedSession(handEdited, {});
    EXPECT_EQ(handEdited, expected);
}

TEST(LoadedSession, AnOrdinarySurvivorOnlyGainsTheFlagsTheyLack) {
    SessionRecord survivor{.slot = 2, .scoreMod = 0.8, .daysLeft = 979, .daysPlayed = 20, .supplies = 12.5};
    survivor.events.set("completed1", "true");
    survivor.events.set("fromAnOlderStory", true);
    survivor.locations["marinaExplored"] = 40;
    // Copied before settling, so the one flag added below is the full difference allowed. The
    // unlisted flag and location must survive, and the listed downtownExplored must not be
    // created.
    SessionRecord expected = survivor;
    expected.events.set("completed467", false);

    settleLoadedSession(survivor, {.locationKeys = {"downtownExplored"}, .flags = {"completed1", "completed467"}});
    EXPECT_EQ(survivor, expected);
}

} // namespace
} // namespace duskhold
