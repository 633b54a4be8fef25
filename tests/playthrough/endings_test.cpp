// The shipped game, played from an empty documents folder to each of its endings.

#include "player/playthrough.h"
#include "rules/tuning.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace duskhold::player {
namespace {

/// Any change to the data shuffles every game, and a good player still runs out of days now and then. So it may try
/// again, as a person would. A fault of the game throws, and is never given another try.
Diary playToWin(Brief brief, const std::function<void(const Brief&)>& prepareFolder = {}) {
    constexpr int tries = 3;
    brief.assets = shippedAssets();
    for (brief.seed = 1;; ++brief.seed) {
        const TemporaryFolder documents;
        brief.documents = documents.path();
        if (prepareFolder)
            prepareFolder(brief);
        if (Diary diary = playThrough(brief); diary.ending() == brief.ending || brief.seed == tries)
            return diary;
    }
}

using Playthrough = testing::TestWithParam<int>;

TEST_P(Playthrough, ReachesTheEndingItAimsFor) {
    const Diary diary = playToWin({.ending = GetParam()});

    EXPECT_EQ(diary.ending(), GetParam());
    EXPECT_GT(diary.last.stats.highScore, 0);
    EXPECT_GT(diary.restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Ending, Playthrough, testing::Range(1, endingCount + 1), testing::PrintToStringParamName());

TEST(SecondPlaythrough, ReachesAnEndingAfterSkippingTheEarlyGame) {
    constexpr int ferry = 5;
    const auto runOutOfDays = [](const Brief& second) {
        playThrough({.documents = second.documents,
                     .assets = second.assets,
                     .style = Style::Homebody,
                     .daysBetweenRestarts = 100});
    };
    double firstDusk = 0;
    const auto noteFirstDusk = [&](const SessionRecord& session, std::string_view) {
        firstDusk = firstDusk == 0 ? session.daysPlayed : firstDusk;
    };

    const Diary diary =
        playToWin({.ending = ferry, .slot = 2, .skipEarlyGame = true, .onDusk = noteFirstDusk}, runOutOfDays);

    EXPECT_EQ(firstDusk, 21);
    EXPECT_EQ(diary.ending(), ferry);
}

} // namespace
} // namespace duskhold::player
