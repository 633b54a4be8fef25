/*
 * Enters the ending scene and checks that the score and grade fit on the screen, then that a
 * scroll hint appears beside the story and later beside the statistics.
 */
#include "engine/engine.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

class EndingScreen : public GameFixture {};

TEST_F(EndingScreen, TheScoreAndGradeAreInSightAndEachPaneInTurnShowsThatItScrolls) {
    constexpr auto guide = "image_icon_scroll.png";
    newSurvivor();
    // Chosen before the scene is entered, since the scene needs to know which ending to play.
    game().rules.play.gameEndingToPlay = 1;
    enter("scene_ending");
    driver->wait(4100ms); // Until both panes have faded in.

    const Sight sight = driver->look();
    const Box screen = game().engine.metrics.actualArea();
    for (const char* words : {"SCORE: ", "Grade: "}) {
        ASSERT_TRUE(sight.findText(words)) << words;
        EXPECT_TRUE(screen.contains(sight.findText(words)->box.topLeft())) << words;
        EXPECT_LE(sight.findText(words)->box.bottom(), screen.bottom()) << words;
    }

    // The left edge of the statistics divides the panes: a hint left of it belongs to the story,
    // one right of it to the statistics.
    const double statisticsLeft = sight.find("Statistics")->box.x;
    driver->wait(700ms);
    ASSERT_TRUE(driver->sees(guide));
    EXPECT_LT(driver->look().find(guide)->box.x, statisticsLeft) << "beside the story";
    driver->wait(2500ms);
    ASSERT_TRUE(driver->sees(guide));
    EXPECT_GT(driver->look().find(guide)->box.x, statisticsLeft) << "beside the statistics";
}

} // namespace
} // namespace duskhold
