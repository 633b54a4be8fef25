/*
 * Closes a game by computing its final score, recording the outcome in the session's statistics
 * and laying out the text that sums up the run. The score is computed once, and the record, the
 * text and the returned value all draw on that one result, so their figures agree. The text mixes
 * two sources: raw counters from the session, and percentages and totals from the score.
 */
#include "base/number.h"
#include "rules/ending/score.h"
#include "rules/session.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// The value is a double, and the braced lists below do not allow a narrowing conversion: an
// integer variable put there fails to compile until it is cast.
struct Line {
    std::string_view label;
    double value;
    std::string_view unit = "";
};

// Starts with a blank line that parts it from the block before. An empty heading leaves just that
// blank line, without a second one where the heading would be. The unit follows its number with no
// space.
std::string block(std::string_view heading, std::initializer_list<Line> lines) {
    std::string text = heading.empty() ? "\n" : fmt::format("\n{}\n", heading);
    for (const Line& line : lines)
        text += fmt::format("{}: {}{}\n", line.label, numberText(line.value), line.unit);
    return text;
}

std::string statisticsText(const SessionRecord& session, const FinalScore& result) {
    const Stats& stats = session.stats;
    const PerSkill& feats = stats.skillSuccess;
    std::string text;
    text += block("GAME", {{"Days played", session.daysPlayed},
                           {"Days left", session.daysLeft},
                           {"Supplies", session.supplies},
                           {"Explore attempts", stats.explored},
                           {"Wander attempts", stats.wandered},
                           {"Days trained", stats.trained},
                           {"Days rested", stats.rested}});
    text += block("FOUND", {{"Explored", result.explored, "%"},
                            {"Gear", result.gear, "%"},
                            {"Training+", result.training, "%"},
                            {"Home+", result.home, "%"},
                            {"Overall", result.overall, "%"}});
    text += block("COMBAT", {{"Melee attacks", stats.meleeSwung},
                             {"Ranged attacks", stats.firearmsShot},
                             {"Explosives thrown", stats.explosivesThrown},
                             {"Got hit", stats.wasHit},
                             {"Enemies killed", stats.enemiesKilled},
                             {"Times defeated", stats.defeated}});
    // The labels are bound to the skills only here: "Athletic successes" counts Grappling, for
    // one. "Things blown up" counts successes with the Explosives skill, while "Explosives thrown"
    // above has a counter of its own.
    text += block("SKILLS", {{"Locks picked", feats[Skill::Lockpicking]},
                             {"Computers hacked", feats[Skill::Computers]},
                             {"Solutions engineered", feats[Skill::Engineering]},
                             {"Slipped unnoticed", feats[Skill::Stealth]},
                             {"Secrets perceived", feats[Skill::Perception]},
                             {"Athletic successes", feats[Skill::Grappling]},
                             {"Firearm feats", feats[Skill::Firearms]},
                             {"Obstacles smashed", feats[Skill::Melee]},
                             {"Things blown up", feats[Skill::Explosives]}});
    text += block("CONDUCT", {{"Virtuous rating", result.virtueRating, "%"},
                              {"Evil rating", result.viceRating, "%"},
                              {"Mentally broken", stats.mentalHealthFail},
                              {"Persevered mentally", stats.mentalHealthSuccess}});
    text += block("", {{"ENDING MOD", result.endingModifier, "%"},
                       {"DIFFICULTY MOD", result.difficultyModifier, "%"},
                       {"SCORE", result.score}});
    return text;
}

} // namespace

// Changes the session as well as reading it: the score is taken before the four fields are
// written, and a later call replaces them. Nothing is saved to storage in this function itself.
EndingStatistics buildEndingStatistics(SessionRecord& session, int endingID, std::string_view endingTitle) {
    const FinalScore result = computeFinalScore(session, endingID);
    session.stats.highScore = result.score;
    session.stats.scoreGrade = result.grade;
    session.stats.ending = endingTitle;
    session.stats.endingID = endingID;
    return {result, statisticsText(session, result)};
}

} // namespace duskhold
