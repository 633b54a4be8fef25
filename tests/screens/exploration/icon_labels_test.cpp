#include "rules/rules.h"
#include "support/game_fixture.h"
#include "support/layout.h"

namespace duskhold {
namespace {

using IconLabels = GameFixture;

TEST_F(IconLabels, KeepClearOfEachOtherInEveryPlaceOfTheCity) {
    newSurvivor();
    const GameData& data = game().rules.data;
    // Every other event is completed, and the rest are seen: as many names as a visit is likely to show.
    for (bool done = false; const Event& event : data.events) {
        done = !done;
        session().events.set(event.SEDone, done || event.IsS);
        session().events.set(event.SEView, true);
    }

    for (const Location& location : data.locations) {
        game().rules.play.exploreAreaID = location.LocationID;
        enter("scene_status");
        enter("scene_explore");
        EXPECT_FALSE(anyOverlap(boxesOfTexts(driver->look(), ""), 3)) << location.ExploredName;
    }
}

} // namespace
} // namespace duskhold
