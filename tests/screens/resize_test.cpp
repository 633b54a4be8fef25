/*
 * Sends window sizes to the running engine and checks that the screen is laid out for them, that
 * touches land on what is drawn and that the room picture keeps its shape. The expected measures
 * come from a Metrics built for the same window, not from the engine. A size that arrives under an
 * open dialog is held back until the dialog closes.
 */
#include "engine/engine.h"
#include "shell/debugger.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

class Resizing : public GameFixture {
protected:
    void resize(Size pixels) {
        game().engine.handle(platform::ResizeEvent{pixels});
        driver->wait(100ms);
    }

    /// Where a finger on this window touches a content position, if the screen fills the window as it should.
    static Point pixelOf(Point content, Size window) {
        // Built from the window alone, so if the engine kept an old shape the touch would miss.
        // The start of the visible area is taken off first, then content units are scaled to
        // pixels by window width over visible width.
        const Metrics filling(window);
        return Point{content.x - filling.actualXStart, content.y - filling.actualYStart} *
               (window.width / filling.screenWidthActual);
    }

    // Down and up go to the engine as raw pixels, with time between them for each to be handled.
    void touch(Point pixel) {
        for (const auto type : {platform::PointerEvent::Type::Down, platform::PointerEvent::Type::Up}) {
            game().engine.handle(platform::PointerEvent{type, pixel});
            driver->wait(50ms);
        }
    }
};

TEST_F(Resizing, TheScreenTakesTheNewShapeAndATouchLandsOnWhatIsDrawn) {
    newSurvivor().events.set("canViewExplore", true);
    // Each pass starts from the shape the last one left, and the third returns to 1280 by 720.
    for (const Size window : {Size{2340, 1080}, Size{1024, 768}, Size{1280, 720}}) {
        enter("scene_home");
        driver->wait(200ms); // Until the back button takes touches, which a rebuilt screen must wait for again.
        resize(window);
        EXPECT_EQ(game().engine.metrics.screenWidthActual, Metrics(window).screenWidthActual);
        EXPECT_EQ(game().engine.metrics.screenHeightActual, Metrics(window).screenHeightActual);

        driver->wait(200ms);
        touch(pixelOf(driver->look().find("ButtonExplore")->box.center(), window));
        driver->waitForScene("scene_exploremap");
    }
}

TEST_F(Resizing, AScreenWithADialogOpenKeepsItsShapeUntilTheDialogCloses) {
    newSurvivor();
    enter("scene_home");
    game().debugger.printAndPop("oops");
    resize({2340, 1080});
    EXPECT_EQ(game().engine.metrics.screenWidthActual, screenWidth);
    // Also closes the dialog, which lets the waiting size take effect.
    expectError("oops");
    driver->wait(500ms);
    EXPECT_EQ(game().engine.metrics.screenWidthActual, Metrics({2340, 1080}).screenWidthActual);
}

TEST_F(Resizing, TheRoomCoversTheScreenAtItsOwnShapeAndAHotspotStaysOnItsObject) {
    newSurvivor().events.set("canViewExplore", true);
    enter("scene_home");
    // Where the hotspot's centre lies as a share of the room picture: 0.5 across is the middle,
    // however large the room is drawn.
    const auto shareOfRoom = [&] {
        const Sight sight = driver->look();
        const Box room = sight.find("image_background_apartmentroom.jpg")->box;
        const Point hotspot = sight.find("ButtonExplore")->box.center();
        return Point{(hotspot.x - room.x) / room.width, (hotspot.y - room.y) / room.height};
    };
    const Point atRest = shareOfRoom();

    // Shapes on both sides of the room's 16:9. At 1024 by 768 the room needs 768 * 16 / 9 = 1365
    // pixels of width to cover the height, so it hangs over at the sides.
    for (const Size window : {Size{1024, 768}, Size{2560, 1080}, Size{1280, 800}}) {
        SCOPED_TRACE(window.width);
        resize(window);
        const Box room = driver->look().find("image_background_apartmentroom.jpg")->box;
        const Box screen = game().engine.metrics.actualArea();
        EXPECT_NEAR(room.width / room.height, 16.0 / 9, 1e-9);
        // Both opposite corners inside mean the whole screen is covered; the room is grown a
        // little to allow for rounding.
        EXPECT_TRUE(room.grown(1e-6).contains(screen.topLeft()) &&
                    room.grown(1e-6).contains({screen.right(), screen.bottom()}));
        EXPECT_NEAR(shareOfRoom().x, atRest.x, 0.01);
        EXPECT_NEAR(shareOfRoom().y, atRest.y, 0.01);
    }
}

} // namespace
} // namespace duskhold
