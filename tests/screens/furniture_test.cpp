/*
 * Checks the parts that scenes have in common: status bar, back and music buttons, floating
 * message, help pictures, error dialog and share links. Tests change the session or call the
 * shared part directly, then read the result from the driver's view of the screen or from the
 * addresses it was asked to open. Many of them turn on time, so the waits between steps are part
 * of what is tested.
 */
#include "base/text.h"
#include "engine/engine.h"
#include "screens/help_pictures.h"
#include "shell/audio/music_manager.h"
#include "shell/debugger.h"
#include "shell/furniture/common.h"
#include "shell/links.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A survivor is made before each test, so the session can be changed at once.
struct Furniture : GameFixture {
    Furniture() { newSurvivor(); }
};

TEST_F(Furniture, TheStatusBarRoundsDownAndCountsDaysLeftOnlyOnceTheyAreKnown) {
    // 59.6 has to show as 59 and supplies of 0.9 as 0, so nothing is rounded up.
    session().survivor.physicalHealth = 59.6;
    session().supplies = 0.9;
    enter("scene_status");
    EXPECT_THAT(driver->look().allText(), HasSubstr("59/100\n60/100\n0/200\nDay 0.\n"));

    session().events.set("knowDaysLeft", true);
    enter("scene_home");
    EXPECT_TRUE(driver->sees("Day 0. 180 days left."));
    // sees() wants the whole label, so the longer line with the days left does not count as "Day
    // 0.".
    EXPECT_FALSE(driver->sees("Day 0."));
}

TEST_F(Furniture, TheStatusBarFadesWithItsScene) {
    enter("scene_home");
    // Changed after the home scene drew its bar. The old bar keeps its 10 while it fades out, and
    // the new one comes with 77.
    session().supplies = 77;
    game().engine.scenes().gotoScene("scene_status", {Transition::Effect::Fade, 1s});
    // A quarter into the fade the old scene shows; after 500ms more, at three quarters, the new
    // one does.
    driver->wait(250ms);
    EXPECT_TRUE(driver->sees("10/200"));
    EXPECT_FALSE(driver->sees("77/200"));
    driver->wait(500ms);
    EXPECT_FALSE(driver->sees("10/200"));
    EXPECT_TRUE(driver->sees("77/200"));
}

TEST_F(Furniture, TheBackButtonIsDeafAtFirst) {
    // The fade is almost nothing, so the button's own deaf time is still running when the first
    // press comes.
    game().engine.scenes().gotoScene("scene_home", {Transition::Effect::Fade, 1ms});
    driver->waitForScene("scene_home");
    driver->press("ButtonReturn");
    EXPECT_FALSE(game().engine.scenes().changing());
    driver->wait(100ms);
    driver->press("ButtonReturn");
    driver->waitForScene("scene_play");
}

TEST_F(Furniture, TheMusicButtonsSwapOnlyWhenTheMusicDoes) {
    enter("scene_home");
    driver->press("ButtonTurnMusicOff");
    // Comes right after the first press, before the music has changed, and must be ignored: the
    // music ends up muted.
    driver->press("ButtonTurnMusicOn");
    EXPECT_TRUE(game().musicManager.musicIsMutedFlag());

    enter("scene_status");
    EXPECT_FALSE(driver->sees("ButtonTurnMusicOff"));
    driver->wait(600ms);
    driver->press("ButtonTurnMusicOn");
    EXPECT_FALSE(game().musicManager.musicIsMutedFlag());
    EXPECT_TRUE(driver->sees("ButtonTurnMusicOff"));
}

TEST_F(Furniture, OneMessageFloatsAtATimeAndOutlivesItsScene) {
    EXPECT_TRUE(game().common.printMessage("first"));
    enter("scene_home");
    const double start = driver->look().find("first")->box.y;
    driver->wait(2s);
    // Up is towards smaller y, so the message has climbed more than 90 in two seconds. It still
    // holds its place against "second" and has given it up 600ms later.
    EXPECT_LT(driver->look().find("first")->box.y, start - 90);
    EXPECT_FALSE(game().common.printMessage("second"));
    driver->wait(600ms);
    EXPECT_TRUE(game().common.printMessage("third"));
}

TEST_F(Furniture, HelpPicturesGoOneTapAtATimeAndComeOnce) {
    // Shared by both calls. The first one marks it, which is why the second shows nothing.
    bool seen = false;
    const auto showOnce = [&] {
        return showHelpPictures(game().engine, seen, {{"image_modal_radio.jpg"}, {"image_loadinghope.jpg"}});
    };
    enter("scene_status");
    const Owned<Group> pictures = showOnce();
    driver->wait(100ms);
    // Too early at 100ms: the first picture has to be there a second later.
    driver->press("ButtonReturn");
    driver->wait(1s);
    EXPECT_TRUE(driver->sees("image_modal_radio.jpg"));

    for (const char* picture : {"image_modal_radio.jpg", "image_loadinghope.jpg"}) {
        ASSERT_TRUE(driver->sees(picture));
        // The picture lies over the back button and takes the touch, so the scene stays the same.
        driver->press("ButtonReturn");
        driver->wait(500ms);
        EXPECT_FALSE(driver->sees(picture));
    }
    EXPECT_EQ(driver->look().scene, "scene_status");
    const Owned<Group> again = showOnce();
    driver->wait(1s);
    EXPECT_FALSE(driver->sees("image_loadinghope.jpg"));
}

TEST_F(Furniture, AnErrorIsMailedOnlyWhenThePlayerAgreesAndUnderTheNameOfThatMoment) {
    game().debugger.printAndPop("oops");
    expectError("oops");
    EXPECT_THAT(driver->opened(), IsEmpty());

    // Unencoded, this name would add a bcc field to the mail address.
    session().survivor.name = "Ann&bcc=x";
    game().debugger.printAndPop("oops");
    // Changed while the dialog is open: the report has to carry the name from when the error
    // happened.
    session().survivor.name = "Other";
    driver->press("Report to Quillspark");
    EXPECT_THAT(driver->opened(),
                ElementsAre(AllOf(StartsWith("mailto:support"), HasSubstr("%22oops%22"), HasSubstr("Ann%26bcc%3Dx"),
                                  HasSubstr(percentEncode("version v70 on the google market")))));
}

TEST_F(Furniture, ANameCannotBreakOutOfTheShareAddress) {
    // The name imitates a field of the share address. Its ampersand, brackets, equals sign and
    // hash must come out encoded, while the address's own "&p[title]=" stays as it is.
    session().survivor.name = "A &p[url]=#x";
    session().stats.ending = "Out & Away";
    game().links.postToFacebook(session(), 40, 5);
    EXPECT_THAT(driver->opened(),
                ElementsAre(AllOf(HasSubstr("sharer.php?s=100&p[url]=https%3A%2F%2F"),
                                  HasSubstr("&p[title]=I+just+got+the+Out+%26+Away+ending+on+Duskhold%21&p[summary]="
                                            "A+%26p%5Burl%5D%3D%23x+survived+0+days"),
                                  HasSubstr("VIRTUE+rating+of+40%2C+and+an+EVIL+rating+of+5."))));
}

} // namespace
} // namespace duskhold
