/*
 * Puts single widgets on the stage and handles them with the pilot's taps, drags and keys. Results
 * are read from the callbacks, from the pictures in view and from the scroller's y, which goes
 * negative as the content moves up. Waits let springs, glides and fades finish, and the scrolling
 * numbers rest on a view 720 high.
 */
#include "gui/gui_fixture.h"
#include "gui/text/text_scroller.h"
#include "gui/widgets/image_widget.h"
#include "gui/widgets/list.h"
#include "gui/widgets/text_input.h"

namespace duskhold {
namespace {

using testing::ElementsAre;

using Widgets = GuiFixture;

TEST_F(Widgets, HoldTheirTouchAndClickUnlessDisabled) {
    std::string events;
    const auto widget = stage->add<ImageWidget>(gui, ImageWidgetOptions{.name = "Back",
                                                                        .file = "images/image_icon_return.png",
                                                                        .pressedFile = "images/image_icon_return2.png",
                                                                        .box = {100, 100, 90, 90}});
    widget->onPress = [&] { events += "press "; };
    widget->onRelease = [&] { events += widget->touchIsInside() ? "inside " : "outside "; };

    pilot.down({150, 150});
    EXPECT_TRUE(pilot.sees("image_icon_return2.png"));
    pilot.up({500, 500});
    EXPECT_TRUE(pilot.sees("image_icon_return.png"));
    pilot.press("Back");
    // Starts outside and ends on the widget, which must not count as a press. Nor does the press
    // after disabling, so two clicks remain.
    pilot.drag({500, 500}, {150, 150});
    widget->enabled = false;
    pilot.press("Back");
    EXPECT_EQ(events, "press outside press inside ");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AListChoosesOnATapAndScrollsOnADrag) {
    std::vector<std::size_t> chosen;
    // The header takes index 0, so "Row 2" is reported as 2.
    ListOptions options{.box = {0, 0, 320, 400}, .rows = {{.caption = "Header", .selectable = false}}};
    for (int row = 1; row <= 12; ++row)
        options.rows.push_back({"Row " + std::to_string(row)});
    options.onSelect = [&](std::size_t row) { chosen.push_back(row); };
    stage->add<List>(gui, options);

    pilot.press("Header");
    pilot.press("Row 2");
    EXPECT_FALSE(pilot.sees("Row 12"));
    // Begins on a row but moves, so it scrolls and chooses nothing.
    pilot.drag({100, 380}, {100, 20});
    pilot.wait(2s);
    pilot.press("Row 12");
    EXPECT_THAT(chosen, ElementsAre(2, 12));
    // Header, Row 2, the drag and Row 12 each click as the finger goes down, though only two of
    // them choose.
    EXPECT_EQ(clicks, 4);
}

TEST_F(Widgets, AnInputTakesOnlyItsCharactersFromEitherKeyboard) {
    std::vector<std::string> committed;
    const auto input = stage->add<TextInput>(
        gui, TextInputOptions{
                 .name = "Name", .text = "Survivor", .allowedChars = "AJalo ", .onBlur = [&](const std::string& text) {
                     committed.push_back(text);
                 }});
    pilot.press("Name");
    pilot.wait(200ms);
    // "z" is not allowed and Delete takes back the second "l", which leaves "Al ". Typing then
    // adds "J" and "o" but drops the other two characters, giving "Al Jo". The old text "Survivor"
    // went when the input opened.
    for (const char* key : {"A", "l", "z", "l", "Delete", "Space"})
        pilot.press(key);
    pilot.type("Jö@o");
    pilot.press("OK");

    pilot.press("Name");
    pilot.press("Name"); // Lands on the keyboard's catch area.
    // The second visit typed nothing, and as opening empties the input, it commits an empty text.
    EXPECT_THAT(committed, ElementsAre("Al Jo", ""));

    pilot.press("Name");
    // Removing the input while its keyboard is up must take the keyboard along.
    input.remove();
    EXPECT_FALSE(pilot.sees("Keyboard"));
}

struct Scrolling : GuiFixture {
    Handle<TextScroller> scrollerOf(double height) {
        auto scroller = stage->add<TextScroller>(gui, TextScrollerOptions{});
        scroller->add<Rect>(Box{0, 0, 600, height}, white);
        return scroller;
    }
};

TEST_F(Scrolling, ContentThatFitsGivesHalfwayAndSpringsBack) {
    const auto scroller = scrollerOf(500);
    pilot.down({100, 400});
    pilot.move({100, 200});
    // The finger moved 200 up, and content that already fits follows by half.
    EXPECT_EQ(scroller->y, -100);
    pilot.up({100, 200});
    pilot.wait(450ms);
    EXPECT_EQ(scroller->y, 0);
}

TEST_F(Scrolling, AFlickGlidesOnButNotPastTheEndAndThenLetsTheGameSleep) {
    // 1720 of content in a view of 720 leaves 1000 to scroll, so y can rest no lower than -1000.
    const auto scroller = scrollerOf(1720);
    pilot.drag({100, 600}, {100, 400});
    pilot.wait(2s);
    // The drag itself covers 200, and the glide adds about as much again.
    EXPECT_NEAR(scroller->y, -400, 30);

    pilot.drag({100, 700}, {100, 100}, 5);
    pilot.wait(2s);
    EXPECT_EQ(scroller->y, -1000);
    EXPECT_FALSE(engine.idleFrames());
}

TEST_F(Scrolling, TheGuideShowsOnlyBesideAPaneThatCanScroll) {
    constexpr auto guide = "image_icon_scroll.png";
    // Without fading the guide stays in view, so the loop can look for it again.
    const auto tall = stage->add<TextScroller>(gui, TextScrollerOptions{.fadeScroller = false});
    const auto content = tall->add<Rect>(Box{0, 0, 600, 1000}, white);
    tall->addScroller();
    pilot.wait(700ms);
    EXPECT_TRUE(pilot.sees(guide));

    for (const double height : {720.0, 100.0}) { // Fits exactly; fits well.
        const auto pane = scrollerOf(height);
        pane->addScroller();
        pilot.wait(700ms);
        ASSERT_TRUE(pilot.sees(guide)) << height;
        // The tall pane's content is 600 wide and its guide stands at that edge.
        EXPECT_EQ(pilot.look().find(guide)->box.x, 600) << "still the tall pane's";
        pane.remove();
    }

    content->height = 100; // The pane shows something new, which fits.
    // Asking again measures the content anew and takes away a guide no longer needed.
    tall->addScroller();
    EXPECT_FALSE(pilot.sees(guide));
}

TEST_F(Scrolling, ATouchStopsTheSpringWhereItIs) {
    const auto scroller = scrollerOf(500);
    pilot.drag({100, 100}, {100, 400});
    // Short enough to catch the spring on its way. Were y already 0, standing still would prove
    // nothing.
    pilot.wait(100ms);
    pilot.down({100, 400});
    const double held = scroller->y;
    pilot.wait(1s);
    EXPECT_GT(held, 0);
    EXPECT_EQ(scroller->y, held);
}

} // namespace
} // namespace duskhold
