/*
 * Plays the city map through the test driver and checks what is drawn, where the picture comes to
 * rest and which scene follows. Tests write found places, health and explored shares into the
 * session, then press and drag as a player would. The map's scroll is not read from the game but
 * worked out from the cellar's marker, so that place has to be found and shown wherever the scroll
 * is checked.
 */
#include "screens/exploration/exploration_fixture.h"

namespace duskhold {
namespace {

class CityMapScreen : public ExplorationFixture {
protected:
    void openMap() {
        newSurvivor().events.set("foundCellar", true);
        session().events.set("foundPier", "true");
        enter("scene_exploremap");
    }

    void select(std::string_view place) {
        driver->press(place);
        // The wait covers the zoom that brings up the panel. A failed ASSERT leaves this helper
        // alone, and the calling test goes on.
        ASSERT_TRUE(driver->waitUntil([&] { return driver->sees("ButtonExplore"); }, 1750ms));
    }

    /// Of the map at rest, told by how far the cellar's marker is from its place on the picture.
    Point scrollPosition() { return boxOf("Cellar").center() - Point{500 * 1.3, 320 * 1.11} * 1.25; }

    // Throws for a name that is not shown, so the test fails with that name in its report instead
    // of reading through an empty result.
    Box boxOf(std::string_view name) {
        const Sight sight = driver->look();
        return sight.find(name) ? sight.find(name)->box : throw std::runtime_error(std::string(name) + " is not shown");
    }
};

TEST_F(CityMapScreen, ShowsWhatIsFoundAndOpensOnItsRightEdgeToBeDragged) {
    newSurvivor().events.set("foundCellar", true);
    // The word "false" is a non-empty string, yet it has to count as not found.
    session().events.set("foundPier", "false");
    enter("scene_exploremap");

    EXPECT_TRUE(driver->sees("Steps down"));
    EXPECT_FALSE(driver->sees("Planks"));
    EXPECT_NEAR((scrollPosition() - Point{-320, 0}).length(), 0, 0.01);

    // The marker starts at {812.5 - 320, 444} = {492.5, 444}, so the drag asks for 707.5 right and
    // 344 up. That would put the map at {387.5, -344}; it has to stop at its edges, {0, -180}.
    driver->drag(boxOf("Cellar").center(), {1200, 100});
    driver->wait(2s);
    EXPECT_NEAR((scrollPosition() - Point{0, -180}).length(), 0, 0.01);
    EXPECT_FALSE(driver->sees("ButtonExplore")) << "a drag that starts on a marker does not choose it";
}

TEST_F(CityMapScreen, ShowsItsHelpOnceAndNeverInDebugMode) {
    newSurvivor().helpscreens.citymap = false;
    // The order matters: the debug pass must not use up the help, or the second pass would show
    // nothing. The third finds it spent.
    for (const auto& [debug, shown] : {std::pair{true, false}, {false, true}, {false, false}}) {
        driver->settings().isDebug = debug;
        enter("scene_home");
        enter("scene_exploremap");
        driver->wait(500ms);
        EXPECT_EQ(driver->sees("image_help_citymap.jpg"), shown);
        driver->tap(screenCenter);
        driver->wait(450ms);
    }
}

TEST_F(CityMapScreen, ThePanelTellsMoreOfAPlaceOnceItHasBeenExplored) {
    openMap();
    select("Steps down");
    for (const char* shown : {"0% EXPLORED", "Dark.", "Unknown"})
        EXPECT_TRUE(driver->sees(shown)) << shown;

    driver->press("Dark.");
    EXPECT_TRUE(driver->sees("ButtonExplore")) << "a touch on the panel leaves it open";
    driver->tap({100, 600});
    EXPECT_FALSE(driver->sees("ButtonExplore"));
    driver->wait(850ms);
    EXPECT_NEAR(scrollPosition().length(), 0, 0.01);

    // Set while the map stands open, so the panel has to read the session when a place is chosen.
    session().locations["pierExplored"] = 100;
    select("Pier");
    for (const char* shown : {"100% EXPLORED", "image_icon_star_small.png", "Rotten.", "High"})
        EXPECT_TRUE(driver->sees(shown)) << shown;
    EXPECT_FALSE(driver->sees("Dark."));
}

TEST_F(CityMapScreen, AFarPlaceTakesAVehicleAndAnyPlaceTakesHealth) {
    openMap();
    select("Pier");
    driver->press("ButtonExplore");
    answer("You'll need to find a vehicle.", "Okay");

    session().events.set("foundBicycle", "true");
    driver->press("ButtonExplore");
    driver->waitForScene("scene_explore");
    EXPECT_TRUE(driver->sees("Planks: 6AM"));

    session().survivor.physicalHealth = 1.9;
    enter("scene_exploremap");
    select("Cellar");
    driver->press("ButtonExplore");
    answer("Poor health", "Stay home instead");
    driver->waitForScene("scene_home");
    EXPECT_FALSE(saved());
}

TEST_F(CityMapScreen, TheChosenMarkerRestsBesideThePanelOnEveryShapeOfScreen) {
    for (const Size size : {Size{1280, 720}, {2340, 1080}, {1024, 768}}) {
        SCOPED_TRACE(size.width);
        // Set before launch(), which starts a new game for each shape: 16:9, a wider one and 4:3.
        options.size = size;
        launch();
        openMap();
        select("Pier");

        const Box screen = game().engine.metrics.actualArea();
        const Point marker = boxOf("image_circle.png").center();
        EXPECT_TRUE(screen.contains(marker));
        EXPECT_LT(marker.x, boxOf("Description").x - 40);
        EXPECT_LT(boxOf("ButtonExplore").bottom(), screen.bottom());
    }
}

TEST_F(CityMapScreen, AResizeKeepsTheOpenPlaceAndItsPanel) {
    openMap();
    select("Pier");
    game().engine.handle(platform::ResizeEvent{{2340, 1080}});
    driver->wait(3s);
    EXPECT_EQ(game().engine.metrics.screenWidthActual, Metrics({2340, 1080}).screenWidthActual);
    EXPECT_TRUE(driver->sees("Danger level"));
    EXPECT_TRUE(game().engine.metrics.actualArea().contains(boxOf("image_circle.png").center()));
    EXPECT_LT(boxOf("image_circle.png").center().x, boxOf("Description").x - 40);
}

TEST_F(CityMapScreen, InMidZoomOtherMarkersAreDeafButTheWayBackIsOpen) {
    for (const Millis pause : {0ms, 300ms, 1600ms}) {
        openMap();
        driver->press("Cellar");
        driver->wait(pause);
        if (driver->sees("Pier"))
            driver->press("Pier");
        driver->press("ButtonReturn");
        driver->waitForScene("scene_home");
        // Long enough for a late step of the zoom to show itself: it may neither change the chosen
        // area nor bring up the panel over the home scene.
        driver->wait(2s);

        EXPECT_EQ(game().rules.play.exploreAreaID, 1);
        EXPECT_FALSE(driver->sees("Danger level"));
    }
}

} // namespace
} // namespace duskhold
