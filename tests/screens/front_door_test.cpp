// The title, the save slots, the making of a survivor, the introduction and the ending.

#include "engine/engine.h"
#include "platform/files.h"
#include "rules/rules.h"
#include "shell/storage/save_slots.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FrontDoor : public GameFixture {
protected:
    // The wait after the scene has come is for buttons that ignore touches at first; without it
    // the next press could be lost.
    void pressAndAwait(std::string_view name, std::string_view scene) {
        driver->press(name);
        driver->waitForScene(scene);
        driver->wait(200ms);
    }

    /// From a fresh start to the save slots, through the walls if they stand.
    void openSlots() {
        // Starts the game over, so a survivor stored earlier reaches the slots through its file
        // and not through memory.
        launch();
        driver->wait(4s);
        driver->press("PLAY");
        // The walls stand on a first start. A test that opens the slots twice finds them gone the
        // second time, so this is a question and not an expectation.
        if (driver->sees("I CONSENT")) {
            driver->press("I CONSENT");
            driver->type("30");
            driver->press("CONTINUE");
        }
        driver->waitForScene("scene_play");
        driver->wait(200ms);
    }

    // An empty name leaves the field blank, which is how the refusal of a nameless survivor is
    // reached.
    void typeName(const std::string& name) {
        driver->press("InputName");
        driver->wait(500ms);
        driver->type(name);
        driver->key(Key::Enter);
        driver->wait(500ms);
    }

    // The change works on the live session record before it is written, so the file holds a
    // survivor the tests can shape freely.
    void storeSurvivor(const std::function<void(SessionRecord&)>& change) {
        change(newSurvivor());
        game().saveSession();
    }
};

TEST_F(FrontDoor, TitleButtonsTakeNoTouchesBeforeTheyShow) {
    launch();
    // Touched by position, since the button cannot be found by name before it shows. The same
    // point is used again after the wait, so time is the one difference between the two taps.
    driver->tap({640, 576});
    EXPECT_FALSE(driver->sees("I CONSENT"));
    driver->wait(4s);
    driver->tap({640, 576});
    EXPECT_TRUE(driver->sees("I CONSENT"));
}

TEST_F(FrontDoor, ASurvivorNeedsANameAndAFaceAndGetsTheChosenDifficulty) {
    // The rows fill all three slots, out of order, so that a record written to the wrong slot is
    // noticed and no "NEW GAME" is left at the end.
    const struct {
        int slot;
        const char* difficulty;
        double daysLeft;
        double scoreMod;
    } cases[] = {{2, "Normal", 180, 1}, {1, "Easy", 220, 0.8}, {3, "Free Roam", 999, 0.6}};

    openSlots();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.difficulty);
        pressAndAwait("ButtonPlayerAction" + std::to_string(each.slot), "scene_newcharacter");
        typeName("");
        driver->press("ButtonSave");
        ASSERT_TRUE(driver->sees("Survivor name"));
        driver->press("Okay");
        typeName("Zo\u00eb O'Neil!");
        driver->press("ButtonSave");
        ASSERT_TRUE(driver->sees("Survivor avatar"));
        driver->press("Okay");
        driver->press("ImageLeftImage");
        // The name was typed before the refusal for want of a face and is not typed again, so it
        // has to outlast that dialog.
        driver->press("ButtonSave");
        pressAndAwait(each.difficulty, "scene_play");

        const SessionRecord record = saved(each.slot).value();
        EXPECT_EQ(record.survivor.name, "Zo O'Neil");
        EXPECT_EQ(record.survivor.avatar, "images/image_avatar_male1.jpg");
        EXPECT_EQ(record.daysLeft, each.daysLeft);
        EXPECT_EQ(record.scoreMod, each.scoreMod);
        EXPECT_TRUE(record.events.holds("canViewExplore", true));
    }
    EXPECT_FALSE(driver->sees("NEW GAME"));
}

TEST_F(FrontDoor, TheIntroductionTurnsAPageOnlyOnceItIsAllThere) {
    storeSurvivor([](SessionRecord&) {});
    openSlots();
    driver->press("CONTINUE");
    pressAndAwait("Yes, show me", "scene_intro");

    for (const char* words : {"the Waking", "Port Merrow", "attic"}) {
        ASSERT_TRUE(driver->waitUntil([&] { return driver->reads(words); })) << words;
        ASSERT_TRUE(driver->waitUntil([&] { return driver->sees("Tap to continue"); }));
        // The first tap must leave the page standing, even a second later. The second tap turns
        // it, and the words are gone 600ms on.
        driver->tap(screenCenter);
        driver->wait(1s);
        ASSERT_TRUE(driver->reads(words));
        driver->tap(screenCenter);
        driver->wait(600ms);
        EXPECT_FALSE(driver->reads(words));
    }
    driver->waitForScene("scene_home");
}

TEST_F(FrontDoor, HomeOpensOnlyWhatIsUnlocked) {
    newSurvivor().events.set("canViewStatus", "true");
    session().events.set("canViewRest", "false");
    enter("scene_home");
    driver->press("ButtonRest");
    EXPECT_TRUE(driver->sees("Locked"));
    driver->press("Okay");
    pressAndAwait("ButtonStatus", "scene_status");
}

TEST_F(FrontDoor, TheLastDayEndsTheGameAndTheScoreIsThereAfterARestart) {
    // One day is left after 179, so a single rest makes the 180 days that the shared score speaks
    // of.
    storeSurvivor([](SessionRecord& record) {
        record.survivor.name = "Ann & Lee";
        record.daysPlayed = 179;
        record.daysLeft = 1;
        record.events.set("canViewRest", true);
    });
    openSlots();
    ASSERT_TRUE(driver->sees("Survived to day 179"));
    pressAndAwait("CONTINUE", "scene_home");
    pressAndAwait("ButtonRest", "scene_rest");
    pressAndAwait("image_icon_rest.png", "scene_ending");

    const Stats result = saved().value().stats;
    EXPECT_EQ(result.endingID, 1);
    driver->wait(5s);
    // The dialog may or may not be there, and both are accepted.
    if (driver->sees("Okay"))
        driver->press("Okay");
    driver->wheel({200, 300}, -50);
    driver->press("Continue");
    driver->wheel(screenCenter, -50);
    pressAndAwait("Post score to Facebook", "scene_play");
    // The name is encoded for the address: each space becomes a plus and the ampersand %26, so it
    // cannot start a new field.
    EXPECT_THAT(driver->opened(), ElementsAre(HasSubstr("Ann+%26+Lee+survived+180+days")));

    openSlots();
    EXPECT_TRUE(driver->sees("Ann & Lee (" + result.ending + ")"));
    pressAndAwait("SEE SCORE", "scene_ending");
    // Looking at the score again must not reckon or count anything anew: the stored stats stay
    // equal to those taken right after the ending.
    EXPECT_EQ(saved().value().stats, result);
}

TEST_F(FrontDoor, AnEndingSeenOffersTheSkipWhichSavesNothing) {
    storeSurvivor([](SessionRecord&) {});
    // writeFile() gives back an error, so false means that the file was written. Its presence
    // before the launch is what tells the game that an ending has been seen.
    ASSERT_FALSE(platform::writeFile(documents / "TobrimwellWasHere.json", R"(["TobrimwellWasHere"])"));
    openSlots();
    driver->press("CONTINUE");
    driver->wheel(screenCenter, -50);
    driver->press("Skip the early game");
    pressAndAwait("No, just let me play", "scene_home");
    // The skip moves the session on to day 20, while the file still holds day 0 until something
    // else saves.
    EXPECT_EQ(session().daysPlayed, 20);
    EXPECT_EQ(saved().value().daysPlayed, 0);
}

TEST_F(FrontDoor, AnEndingWithoutAPositiveScoreStillFinishesTheSlot) {
    storeSurvivor([](SessionRecord& record) {
        record.daysPlayed = 180;
        // The score is below zero, so the slot cannot be judged finished by asking for a positive
        // one.
        record.stats.highScore = -12;
        record.stats.endingID = 1;
    });
    openSlots();
    EXPECT_TRUE(driver->sees("SEE SCORE"));
}

TEST_F(FrontDoor, GivingUpEmptiesTheSlotOnlyIfItsFileIsGone) {
    storeSurvivor([](SessionRecord&) {});
    openSlots();
    const auto file = documents / "kelvo_game1.json", aside = documents / "aside";
    // The first press asks the question and the second answers it. Both rounds below use the same
    // steps, so the state of the file alone decides the outcome.
    const auto giveUp = [&] {
        driver->press("ButtonDeleteGame1");
        driver->press("Give up");
    };

    // Not even root can unlink a folder that holds something.
    std::filesystem::rename(file, aside);
    // A folder with something in it now stands under the save's name, so the deletion fails and
    // the row has to keep its survivor.
    std::filesystem::create_directories(file / "stuck");
    giveUp();
    expectError("kelvo_game1.json");
    EXPECT_TRUE(driver->sees("CONTINUE"));

    // The real save returns to its name without the scene being entered again; the row that
    // survived the failure must still be able to give up.
    std::filesystem::remove_all(file);
    std::filesystem::rename(aside, file);
    giveUp();
    EXPECT_FALSE(driver->sees("CONTINUE"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FrontDoor, ADoubleClickOnTheCrossDoesNotAlsoAnswerItsQuestion) {
    newSurvivor().slot = 2;
    game().saveSession();
    enter("scene_play");
    const Box cross = driver->look().find("ButtonDeleteGame2")->box;
    // A point inside the cross, 10 above its bottom edge, that "Give up" will also cover once the
    // question is open. The second click of a double click lands there and must not count, while a
    // later single tap does.
    const Point whereGiveUpAppears{cross.center().x, cross.bottom() - 10};

    driver->doubleClick(whereGiveUpAppears);
    EXPECT_TRUE(saved(2));
    driver->tap(whereGiveUpAppears);
    EXPECT_FALSE(saved(2));
}

} // namespace
} // namespace duskhold
