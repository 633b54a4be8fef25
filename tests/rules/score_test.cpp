/*
 * Checks the final score, its grade and the two texts made from a session, the ending statistics
 * and the testers' report. buildEndingStatistics returns the result with its text and also writes
 * score, grade and ending into the session's stats, so both places are examined. The expected
 * numbers are worked out by hand from small sessions.
 */
#include "rules/ending/score.h"

#include "rules/report.h"
#include "rules/rules_fixture.h"

namespace duskhold {
namespace {

/// Adds `total` flags of a family, the first `set` of them true, as texts and booleans by turns.
void addFamily(Flags& events, const std::string& family, int set, int total) {
    for (int i = 0; i < total; ++i)
        events.set(family + std::to_string(i), i % 2 ? Value(i < set) : Value(i < set ? "true" : "false"));
}

TEST(Score, EveryTermCounts) {
    SessionRecord session{.scoreMod = 0.8, .daysLeft = 60, .daysPlayed = 120, .supplies = 41};
    // The explored share is the mean of the first two, 62.5, shown as 63%. Counting area51explored
    // as well would give 75%.
    session.locations = {{"marinaExplored", 100}, {"downtownExplored", 25}, {"area51explored", 100}};
    session.stats = {.skillSuccess = PerSkill::all(2),
                     .enemiesKilled = 99,
                     .defeated = 3,
                     .mentalHealthFail = 1,
                     .mentalHealthSuccess = 4};
    for (const char* flag : {"foundPistol", "foundRadio", "foundTablet", "foundTrainingVR", "foundBed", "foundCat"})
        session.events.set(flag, "true");
    // Both families fit 500 times the share that is true: 15 of 20 gives the 375 in the sum below,
    // and 7 of 14 the 250 taken off.
    addFamily(session.events, "scoreBonus", 15, 20);
    addFamily(session.events, "scorePenalty", 7, 14);

    const auto [result, text] = buildEndingStatistics(session, 3, "Carrier Signal");

    // 1000 + 300 - 120 + 10.5 + (63 + 10 + 7 + 14 + 70) + 20 - 30 + 18 + 375 - 250 - 5 + 20 = 1502.5, times 1.2 x 0.8.
    EXPECT_EQ(session.stats.highScore, 14420);
    EXPECT_EQ(session.stats.scoreGrade, "C");
    EXPECT_EQ(session.stats.ending, "Carrier Signal");
    EXPECT_TRUE(result.earnsVirtueAchievement);
    EXPECT_FALSE(result.earnsEvilAchievement);
    EXPECT_THAT(text, testing::StartsWith("\nGAME\nDays played: 120\n"));
    EXPECT_THAT(text, HasSubstr("\n\nFOUND\nExplored: 63%\nGear: 10%\nTraining+: 7%\nHome+: 14%\nOverall: 70%\n\n"));
    EXPECT_THAT(text, testing::EndsWith("\n\nENDING MOD: 120%\nDIFFICULTY MOD: 80%\nSCORE: 14420\n"));
}

TEST(Score, TheEndingScalesTheSumAndAHalfRoundsUp) {
    // The scaled sum is rounded to a whole number and then multiplied by ten. Ending 3 scales by
    // 1.2, giving 1200.6, then 1201 and 12010; ending 8 leaves 1000.5, which rounds up to 1001 and
    // 10010.
    const SessionRecord session{.daysLeft = 0, .supplies = 1, .stats = {.enemiesKilled = -1}}; // A sum of 1000.5.
    for (const auto& [ending, score] : {std::pair{1, 6000}, {2, 8000}, {3, 12010}, {8, 10010}})
        EXPECT_EQ(computeFinalScore(session, ending).score, score);
}

// Scores move in tens, so 23010 is the first one above 23000 and earns the better grade, while
// 23000 itself does not.
TEST(Score, AGradeTakesMoreThanItsThreshold) {
    for (const auto& [score, grade] :
         {std::pair{23010, "A+++"}, {23000, "A++"}, {9010, "F"}, {7000, "F--"}, {-50, "F--"}})
        EXPECT_EQ(gradeFor(score), grade);
}

TEST(Report, ShowsEachChainsProgressAndComplainsOfFlagsTheDataLacks) {
    RecordingOutlets outlets;
    SessionRecord session{.daysPlayed = 90};
    session.events.set("completed112", "true");
    session.events.set("lockpickingQuest1", true);
    session.events.set("lockpickingQuest2", "false");

    const std::string report = generateTestReport(session, {.heapKilobytes = 3000, .textureBytes = 2e6}, outlets);

    // Memory comes in kilobytes and is divided by 1024: 3000 gives 2.9296, cut to 2.929. Texture
    // bytes are divided by a million instead.
    EXPECT_THAT(report, HasSubstr("\tRAM usage: 2.929MB\n\tGPU usage: 2MB\n\nEnding progression:\n"));
    EXPECT_THAT(report, HasSubstr("\tLose: 45%\n\tCombat/Barricade: 0/1 (0%)\n"));
    EXPECT_THAT(report, HasSubstr("\tLockpicking: 2/13 (15%)\n\tPerception/Mix: 1/16 (6%)\n"));
    EXPECT_EQ(outlets.errors.size(), 80u);
    // The flag stored as the text "false" is left out, and the last name keeps its comma.
    EXPECT_EQ(outputCompletedEvents(session), R"({"completed112","lockpickingQuest1",})");
}

} // namespace
} // namespace duskhold
