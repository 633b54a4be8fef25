/*
 * Opens dialogs through Gui::Confirm and works them with the pilot as a finger would. Most tests
 * find things by caption or name and compare boxes, so they check the layout as drawn rather than
 * the numbers given to it. The first group runs on a single screen size, the second repeats its
 * checks on three screen shapes.
 */
#include "gui/dialogs/dialog.h"
#include "gui/gui_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;

// Values run from 1 to count, so each icon shows its own text, such as "+3", by which a test can
// find it. All share one picture, and a count of 0 gives no icons.
ChangeIcons icons(int count) {
    ChangeIcons all;
    for (int n = 1; n <= count; ++n)
        all.push_back({"Label " + std::to_string(n), "image_icon_heart.png", static_cast<double>(n)});
    return all;
}

// Two opposite corners are enough, since both boxes are upright.
bool holds(Box outer, Box inner) {
    return outer.contains(inner.topLeft()) && outer.contains({inner.right(), inner.bottom()});
}

struct Dialogs : GuiFixture {
    /// Each button notes its caption, and the dialog notes that it closed.
    void open(const std::vector<std::string>& captions, ChangeIcons changes = {},
              JournalPage::Kind page = JournalPage::Kind::Plain) {
        std::vector<DialogButton> buttons;
        for (const std::string& caption : captions)
            buttons.emplace_back(caption, [this, caption] { answers.push_back(caption); });
        gui.Confirm({.title = "Title",
                     .caption = "Text",
                     .buttons = std::move(buttons),
                     .width = 0.85,
                     .changes = std::move(changes),
                     .page = page,
                     .onClose = [this] { answers.emplace_back("closed"); }});
    }

    // Holds captions and "closed" in the order they happened, so a test can also tell that an
    // action ran before the close.
    std::vector<std::string> answers;
};

TEST_F(Dialogs, AButtonDoesItsOwnActionWhereverTheFingerLifts) {
    open({"One", "Two", "Three"});
    // The finger goes down on the button and lifts in the far corner, yet the button still acts,
    // and clicks once.
    pilot.drag(boxOf("Three").center(), {5, 5});
    EXPECT_THAT(answers, ElementsAre("Three", "closed"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pilot.sees("Title"));
}

TEST_F(Dialogs, OnlyTheTopOfAStackAnswersAndTheLastTakesTheDimLayerAlong) {
    int touchesBehind = 0;
    // Lies under the dialogs across the whole screen, so a touch that slipped past them would be
    // counted.
    stage->add<Rect>(engine.metrics.actualArea(), white)->onTouch = [&](const Touch&) { return ++touchesBehind; };
    const std::size_t before = stage->children().size();

    open({"Lower"}, icons(8));
    const Point lower = boxOf("Lower").center();
    open({"Upper"});
    // Two dialogs and one dim layer make three. Closing "Upper" leaves a dialog and the layer, and
    // closing "Lower" removes both, which brings the stage back to its first count.
    EXPECT_EQ(stage->children().size(), before + 3);
    pilot.tap(lower);
    pilot.tap({5, 5});
    EXPECT_TRUE(answers.empty());

    pilot.press("Upper");
    EXPECT_EQ(stage->children().size(), before + 2);
    pilot.press("Lower");
    EXPECT_EQ(stage->children().size(), before);
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(Dialogs, EachDialogIsWrittenOnItsOwnPage) {
    open({"Okay"}, {}, JournalPage::Kind::Special);
    EXPECT_TRUE(pilot.sees("journalbackground4.png"));
    pilot.press("Okay");
    open({"Okay"});
    EXPECT_TRUE(pilot.sees("journalbackground3.png"));
}

TEST_F(Dialogs, IconsStandInBalancedRowsAndNameThemselvesWhenTouched) {
    // Seven icons stand as four over three. The shorter row lacks one icon, so centring it shifts
    // its start by half a pitch.
    open({"Okay"}, icons(7));
    const double pitch = boxOf("+2").x - boxOf("+1").x;
    EXPECT_NEAR(boxOf("+4").center().y, boxOf("+1").center().y, 0.01);
    EXPECT_GT(boxOf("+5").center().y, boxOf("+1").bottom());
    EXPECT_NEAR(boxOf("+5").x, boxOf("+1").x + pitch / 2, 0.01);

    // Every icon bears this picture's name, and the press reaches the last of them, hence "Label
    // 7". The label is still there after 500 ms and gone by 1600 ms.
    pilot.press("image_icon_heart.png");
    pilot.wait(500ms);
    EXPECT_TRUE(pilot.sees("Label 7"));
    pilot.wait(1100ms);
    EXPECT_FALSE(pilot.sees("Label 7"));
}

TEST_F(Dialogs, EveryCaptionFitsItsButton) {
    const std::vector<std::string> captions{"Go", "Kick the door in and hope that nothing on the landing hears it",
                                            "Antidisestablishmentarianistically-so"};
    // Buttons are named after the dialog and counted from 1, so "Ask" gives "AskButton1". The
    // captions try a short text, one that must wrap and a long word without spaces.
    gui.Confirm({.buttons = {captions.begin(), captions.end()}, .width = 0.5, .name = "Ask"});
    for (std::size_t n = 0; n < captions.size(); ++n)
        EXPECT_TRUE(holds(boxOf("AskButton" + std::to_string(n + 1)), boxOf(captions[n]))) << captions[n];
}

struct DialogsOnAnyScreen : GuiFixture, testing::WithParamInterface<Size> {
    DialogsOnAnyScreen() : GuiFixture(GetParam()) {}
};

TEST_P(DialogsOnAnyScreen, HaveTheirTitleInViewAndTheirButtonWithinReach) {
    const Box screen = engine.metrics.actualArea();
    std::string text = "A line";
    // Text grows from 1 to 31 lines while the icons cycle through 0 to 8, so the ninth pass again
    // has none.
    for (int lines = 1; lines < 32; ++lines, text += "\nAnother") {
        const auto dialog = gui.Confirm({"Title", text, {"Okay"}, 0.85, Align::Left, icons(lines % 9), "Ask"});
        EXPECT_TRUE(holds(screen, boxOf("Title"))) << lines;

        // Long text pushes the button below the view. Each wait lets the glide run out before the
        // next drag.
        for (int drags = 0; drags < 3; ++drags) {
            pilot.drag({120, 400}, {120, 0});
            pilot.wait(2s);
        }
        EXPECT_TRUE(holds(screen, boxOf("AskButton1"))) << lines;
        pilot.press("Okay");
        // Stops here on failure, since a dialog left open would confuse the lookups of the next
        // pass.
        ASSERT_FALSE(dialog) << lines;
    }
}

TEST_P(DialogsOnAnyScreen, KeepWithinTheContentAreaWhereTheCornerButtonsCannotBeCovered) {
    const Box screen = engine.metrics.actualArea();
    gui.Confirm({"Title", std::string(400, 'x'), {"Okay"}, 0.85, Align::Left});
    ASSERT_TRUE(gui.newestPage());
    // Sideways the limit is 0 to screenWidth and not the actual area, which can reach further on a
    // wide screen.
    EXPECT_TRUE(holds({0, screen.y, screenWidth, screen.height}, *gui.newestPage())) << gui.newestPage()->width;
}

// One 16:9 screen, one wider and one narrower.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogsOnAnyScreen,
                         testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}));

} // namespace
} // namespace duskhold
