/*
 * Plays the day checker and the testers' presets against a fresh RulesInPlay and reads the results
 * from the session and the recording outlets. The day tests hand checkDay a day number; it returns
 * true once the game has ended, while broadcasts, sounds and milestones land in the outlets. Days
 * are spent through the changer, as a negative change of "days". The preset tests look at the
 * counters and flags that a preset leaves behind, and at the lists of flag names themselves.
 */
#include "rules/presets/preset_flags.h"
#include "rules/rules_fixture.h"

#include <set>

namespace duskhold {
namespace {

TEST(DayChecker, TheRadioSpeaksOnItsNineDaysAndTellsHowManyAreLeft) {
    RulesInPlay game;
    // The day goes in as an argument and the session's own counters are not touched here, so days
    // left cannot end the game midway.
    for (int day = 0; day < 180; ++day) {
        EXPECT_FALSE(game.rules.dayChecker.checkDay(day));
        ASSERT_EQ(game.session().events.holds("knowDaysLeft", true), day >= 3);
    }

    EXPECT_THAT(game.outlets.milestones, ElementsAre("3", "11", "19", "22", "40", "63", "94", "130", "176"));
    EXPECT_EQ(game.outlets.sounds, std::vector<std::string>(9, "sounds/radio1Path"));
    EXPECT_EQ(game.outlets.broadcasts.at(1).title, "Day 11 - Your radio crackles to life");
    for (const Broadcast& broadcast : game.outlets.broadcasts)
        EXPECT_LE(broadcast.text.size(), 365u) << broadcast.title << " does not fit its panel";
}

// The check comes after the days are spent, so the clock is already past the radio day: three days
// from day 1 lead to day 4, and day 3 is still heard. From 17 the clock reaches 23, beyond both 19
// and 22, and just 22 is announced.
TEST(DayChecker, ARadioDayThatTheClockJumpsOverIsHeardAtTheNextCheckOnce) {
    struct Case {
        double from;
        double spent;
        std::vector<std::string> heard;
    };
    for (const auto& [from, spent, heard] : {
             Case{1, 3, {"3"}},   // the first broadcast, which tells the days left
             Case{92, 3, {"94"}}, // the gate has power again
             Case{17, 6, {"22"}}, // of two stepped over, the latest
             Case{94, 2, {}},     // the day the check was last made on is not heard again
             Case{176, 3, {}},    // no radio after the last broadcast
         }) {
        RulesInPlay game;
        game.session().daysPlayed = from;
        game.rules.changer.makeChange({"days", -spent});
        EXPECT_FALSE(game.rules.dayChecker.checkDay(game.session().daysPlayed));
        // Another day and a second check must add nothing, or a late broadcast would be heard
        // twice.
        game.rules.changer.makeChange({"days", -1});
        game.rules.dayChecker.checkDay(game.session().daysPlayed);

        EXPECT_EQ(game.outlets.milestones, heard) << "from day " << from;
        // This has to stop the test on a mismatch, because index 0 is read below.
        ASSERT_EQ(game.outlets.broadcasts.size(), heard.size());
        if (!heard.empty()) {
            EXPECT_EQ(game.outlets.broadcasts[0].title, "Day " + heard[0] + " - Your radio crackles to life");
            EXPECT_EQ(game.outlets.sounds, std::vector<std::string>{"sounds/radio1Path"});
            EXPECT_TRUE(game.session().events.holds("knowDaysLeft", true));
        }
    }
}

// Day 176 has a broadcast of its own, so the empty list shows that the ending takes precedence
// over the radio. A count below zero ends the game just as zero does.
TEST(DayChecker, RunningOutOfDaysEndsTheGameEvenOnARadioDay) {
    for (const double daysLeft : {0, -3}) {
        RulesInPlay game;
        game.session().daysLeft = daysLeft;

        EXPECT_TRUE(game.rules.dayChecker.checkDay(176));
        EXPECT_EQ(game.rules.play.gameEndingToPlay, 1);
        EXPECT_THAT(game.outlets.broadcasts, IsEmpty());
    }
}

TEST(Presets, SkippingTheEarlyGameSetsOnlyFlagsThatExist) {
    RulesInPlay game;
    SessionRecord& session = game.session();
    // One flag starts as text and one as a boolean. The preset must turn the first true and leave
    // the second alone, although it exists too; foundBicycle must not even be created.
    session.events.set("completed756", "false");
    session.events.set("completed757", false);
    game.rules.presets.accelerateEarlyGame();

    EXPECT_EQ(session.daysPlayed, 20);
    EXPECT_EQ(session.daysLeft, 160);
    EXPECT_EQ(session.survivor.skills[Skill::Firearms], 49);
    EXPECT_EQ(session.survivor.skills[Skill::Stealth], 18);
    for (const char* flag : {"completed756", "knowDaysLeft", "foundBed"})
        EXPECT_TRUE(session.events.holds(flag, true)) << flag;
    EXPECT_FALSE(session.events.isSet("completed757"));
    EXPECT_FALSE(session.events.contains("foundBicycle"));
}

TEST(Presets, TestersPresetsAskFirstAndAddUp) {
    RulesInPlay game;
    game.rules.presets.setEarlyGame();
    EXPECT_EQ(game.session().daysPlayed, 0);
    game.outlets.accept();
    game.rules.presets.setMidGame();
    game.outlets.accept();

    EXPECT_EQ(game.session().daysPlayed, 51);
    EXPECT_EQ(game.session().supplies, 213);
    EXPECT_EQ(game.session().survivor.skills, (PerSkill{{45, 45, 26, 26, 31, 26, 26, 26, 26}}));
}

TEST(Presets, TheListsThatBuildOnEachOtherNameEveryFlagOnce) {
    for (const auto& [names, count] :
         {std::pair{skippedGameFlags(), 173u}, {earlyGameFlags(), 185u}, {midGameFlags(), 296u}}) {
        EXPECT_EQ(names.size(), count);
        // A name listed twice would leave the set smaller than the list, which size() alone cannot
        // show.
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), count);
    }
}

} // namespace
} // namespace duskhold
