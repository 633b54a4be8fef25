#pragma once

#include <string>
#include <string_view>

namespace duskhold {

struct SessionRecord;

/// How a play-through is rated. Shares, ratings and modifiers are percentages.
struct FinalScore {
    double explored = 0;
    double gear = 0;
    double training = 0;
    double home = 0;
    double overall = 0;
    double virtueRating = 0;
    double viceRating = 0;
    bool earnsVirtueAchievement = false;
    bool earnsEvilAchievement = false;
    double endingModifier = 0;
    double difficultyModifier = 0;
    double score = 0;
    std::string_view grade;
};

FinalScore computeFinalScore(const SessionRecord& session, int endingID);

std::string_view gradeFor(double score);

struct EndingStatistics {
    FinalScore result;
    std::string text; ///< The ending screen's statistics column, from its opening empty line to the score.
};

/// Rates the play-through and writes the score, the grade and the ending into its `stats`. The caller saves.
EndingStatistics buildEndingStatistics(SessionRecord& session, int endingID, std::string_view endingTitle);

} // namespace duskhold
