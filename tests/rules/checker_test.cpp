/*
 * Judges single conditions against a session and checks what each check leaves behind: its result,
 * a notice to the player, a counter or a reported error. View and Success checks come to the same
 * result for the same minimum or flag, but a View check sends the player no notice. Each case has
 * its own RulesInPlay, since counters and flags would otherwise carry over.
 */
#include "rules/rules_fixture.h"

namespace duskhold {
namespace {

using enum CheckResult;

// A supplies minimum is scaled: 3 asks for 8, so 7.9 fails. C4 counts whole pieces, so 1.9 falls
// short of 1.5. A bomb minimum must be met by one kind alone; 1 C4 and 1 TNT do not make 2. Hair
// pins lift the starting lockpicking of 10 to the 15 asked for, while the kit's flag stored as a
// boolean gives no such help.
TEST(Checker, TestsMinimumsAndFlagsAndTellsThePlayerOnlyInASuccessCheck) {
    const struct {
        Arrange arrange;
        ConditionRecord condition;
        CheckResult result;
        // Empty where even a Success check stays silent.
        std::string notice;
    } cases[]{
        {[](auto& s) { s.supplies = 8; }, {"HasMinimum", "supplies", "3"}, Passed, "Minimum supplies check PASSED"},
        {[](auto& s) { s.supplies = 7.9; }, {"HasMinimum", "supplies", "3"}, Failed, "Minimum supplies check FAILED"},
        {asCreated, {"HasMinimum", "daysLeft", "180"}, Passed, ""},
        {asCreated, {"HasMinimum", "daysLeft", "181"}, Failed, "Minimum days left check FAILED"},
        {asCreated, {"HasMinimum", "daysPlayed", "1"}, Failed, "Minimum days played check FAILED"},
        {asCreated, {"HasMinimum", "physicalHealth", "60"}, Passed, "Physical health check PASSED"},
        {[](auto& s) { s.explosivesMinor = 1.9; },
         {"HasMinimum", "explosivesMinor", "1.5"},
         Failed,
         "Minimum C4 check FAILED"},
        {[](auto& s) { s.explosivesMinor = 2.9; }, {"HasMinimum", "bombs", "2"}, Passed, ""},
        {[](auto& s) { s.explosivesMajor = 2; },
         {"HasMinimum", "bomb", "2"},
         Passed,
         "Minimum explosives check PASSED"},
        {[](auto& s) { s.explosivesMinor = s.explosivesMajor = 1; },
         {"HasMinimum", "bombs", "2"},
         Failed,
         "Minimum explosives check FAILED"},
        {[](auto& s) { s.events.set("foundHairPins", "true"); },
         {"HasMinimum", "lockpicking", "15"},
         Passed,
         "Minimum lockpicking skill check PASSED"},
        {[](auto& s) { s.events.set("foundElectronicsKit", true); },
         {"HasMinimum", "lockpicking", "15"},
         Failed,
         "Minimum lockpicking skill check FAILED"},
        {asCreated, {"CheckEvent", "canViewSave", "false"}, Passed, "Previous event completion check PASSED"},
        {asCreated, {"CheckEvent", "canViewSave", "true"}, Failed, "Previous event completion check FAILED"},
    };
    for (const auto& [arrange, condition, result, notice] : cases) {
        SCOPED_TRACE(condition.CItm + " " + condition.CVal);
        RulesInPlay game;
        arrange(game.session());

        // The View check runs first, while the list of notices is still empty, so a notice sent by
        // it would show.
        EXPECT_EQ(game.rules.checker.checkEventCondition(condition, CheckType::View), result);
        EXPECT_THAT(game.outlets.notices, IsEmpty());

        EXPECT_EQ(game.rules.checker.checkEventCondition(condition, CheckType::Success), result);
        std::vector<RecordingOutlets::Notice> expected;
        if (!notice.empty())
            expected.push_back({notice, result == Passed ? NoticeColor::Green : NoticeColor::Red});
        EXPECT_EQ(game.outlets.notices, expected);
    }
}

TEST(Checker, CountersRiseInViewChecksToo) {
    RulesInPlay game;
    for (const char* item : {"mentalHealth", "stealth"})
        for (const char* minimum : {"5", "10", "99"})
            game.rules.checker.checkEventCondition({"HasMinimum", item, minimum}, CheckType::View);

    // Minimums 5 and 10 pass and 99 fails. The failed stealth check moves no counter, which
    // comparing the whole Stats confirms.
    Stats expected{.mentalHealthFail = 1, .mentalHealthSuccess = 2};
    expected.skillSuccess[Skill::Stealth] = 2;
    EXPECT_TRUE(game.session().stats == expected);
}

// Equal levels give a chance of 75. A level above the survivor's costs 4 points a step, so 51
// gives 71 and 60 gives 35. One step below adds 1, so 49 gives 76. The ends are held at 5 and 95.
TEST(Checker, AChallengePassesOnARollUpToItsChance) {
    // The survivor's stealth is 50.
    for (const auto& [level, chance] :
         {std::pair{"99", 5}, {"60", 35}, {"51", 71}, {"50", 75}, {"49", 76}, {"0", 95}}) {
        RulesInPlay game;
        game.session().survivor.skills[Skill::Stealth] = 50;
        // Copied before the first check, it yields the same rolls as long as a challenge draws
        // exactly one number from 1 to 100.
        Random sameRolls = game.random;
        int wins = 0;
        for (int attempt = 0; attempt < 500; ++attempt) {
            const bool wonRoll = sameRolls.between(1, 100) <= chance;
            wins += wonRoll;
            ASSERT_EQ(game.rules.checker.checkEventCondition({"ChallengeSkill", "stealth", level}, CheckType::Success),
                      wonRoll ? Passed : Failed);
            // The player is told the chance after a failure, not after a win.
            ASSERT_EQ(game.outlets.notices.back().text,
                      wonRoll ? "Challenge to stealth PASSED"
                              : "Challenge to stealth FAILED (" + std::to_string(chance) + "% chance)");
        }
        EXPECT_EQ(game.session().stats.skillSuccess[Skill::Stealth], wins);
    }
}

// A flag that the session lacks is an error and does not count as false, and a View check may not
// ask for a fight. A sound that cannot be played is reported but passes, so it does not hold up an
// event.
TEST(Checker, BadDataIsReportedAndFailsUnlessItIsOnlyASound) {
    const struct {
        ConditionRecord condition;
        std::string complaint;
        // Defaults for the usual case; a row names these two just where it differs.
        CheckResult result = Failed;
        CheckType type = CheckType::Success;
    } cases[]{
        {{"HasMinimum", "", "1"}, "CItm is NULL"},
        {{"HasMaximum", "melee", "1"}, "CTyp not recognized -> HasMaximum"},
        {{"HasMinimum", "luck", "1"}, "HasMin.Item was not recognized = luck"},
        {{"HasMinimum", "mentalHealth", "some"}, "not a number = some"},
        {{"ChallengeSkill", "supplies", "1"}, "ChallengeSkill.Item was not recognized = supplies"},
        {{"CheckEvent", "foundNothing", "false"}, "events.foundNothing' was NULL in memory"},
        {{"PassesCombat", "ByLuck", "1"}, "invalid type provided = ByLuck"},
        {{"PassesCombat", "ByDifficulty", "2|"}, "results were nil! 1=2, 2="},
        {{"PassesCombat", "ByDifficulty", "2|0"}, "appropriate number! Found: 0"},
        {{"PassesCombat", "ByTemplate", "1"}, "condition to view", Failed, CheckType::View},
        // A fight that the data could not give: no such template, or no monster at all.
        {{"PassesCombat", "ByTemplate", "7"}, "No match found in template list for template#7!"},
        {{"PassesCombat", "ByDifficulty", "2|45"}, "No monster fits level cap 2 and difficulty 45!"},
        {{"PlaySound", "x", "unknown"}, "No global/main for sound: unknown", Passed},
        {{"PlaySound", "x", "broken"}, "(missing?) at: sounds/broken", Passed},
    };
    for (const auto& [condition, complaint, result, type] : cases) {
        SCOPED_TRACE(complaint);
        RulesInPlay game;
        const SessionRecord before = game.session();

        EXPECT_EQ(game.rules.checker.checkEventCondition(condition, type), result);
        EXPECT_THAT(game.outlets.errors, ElementsAre(HasSubstr(complaint)));
        EXPECT_TRUE(game.session() == before);
        // A fight that could not be set up must not leave the game waiting for one.
        EXPECT_FALSE(game.rules.handOff.inCombat);
    }
}

} // namespace
} // namespace duskhold
