/*
 * Tries the shortcuts that debug mode adds to the title screen: a ready-made test character, a
 * quick start and the ad buttons. The constructor sets the options that openTitle() then launches
 * with, so a test that needs a stored survivor saves one first and opens the title afterwards.
 */
#include "consent/publisher_services.h"
#include "engine/engine.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

struct TitleTools : GameFixture {
    TitleTools() {
        options.settings.isProduction = false;
        options.settings.isDebug = true;
    }

    void openTitle() {
        launch();
        driver->wait(2s);
    }
};

TEST_F(TitleTools, DebugModeLeadsPastTheWallsToATestCharacterInSlotThree) {
    openTitle();
    driver->press("DEBUG MODE");
    driver->waitForScene("scene_play");
    driver->press("TestCharacter");
    driver->waitForScene("scene_home");
    EXPECT_EQ(saved(3), session());
    EXPECT_TRUE(session().events.isSet("foundKatana"));
}

TEST_F(TitleTools, TheTestCharacterAsksBeforeItTakesTheSlotOfASurvivor) {
    // The survivor must be on disk before openTitle(), since launching again starts a game that
    // knows only what was saved.
    newSurvivor().slot = 3;
    session().survivor.name = "Third";
    game().saveSession();
    openTitle();
    driver->press("DEBUG MODE");
    driver->waitForScene("scene_play");

    driver->press("TestCharacter");
    // Declining leaves both the stored survivor and the current scene as they were, so the same
    // button can be pressed again for the other answer.
    driver->press("Not yet!");
    EXPECT_EQ(saved(3).value().survivor.name, "Third");
    EXPECT_EQ(game().engine.scenes().currentName(), "scene_play");

    driver->press("TestCharacter");
    driver->press("Give up");
    driver->waitForScene("scene_home");
    EXPECT_EQ(saved(3), session());
    EXPECT_TRUE(session().events.isSet("foundKatana"));
}

TEST_F(TitleTools, FastStartNeedsASurvivorInSlotTwo) {
    openTitle();
    driver->press("FastStart");
    expectError("slot 2");

    newSurvivor().slot = 2;
    session().survivor.name = "Second";
    game().saveSession();
    openTitle();
    driver->press("FastStart");
    driver->waitForScene("scene_home");
    EXPECT_EQ(session().survivor.name, "Second");
}

TEST_F(TitleTools, OnlyOneAdButtonWaitsForTheTimer) {
    options.settings.useAds = true;
    openTitle();
    game().services.startPrivacySensativePlugins();
    // The button that respects the timer comes first, ten seconds after the services start, when
    // no ad is due yet. The other two must show one regardless.
    for (const std::string button : {"SHOW AD IF RDY", "TestRegAd", "SHOW AD NOW"}) {
        driver->wait(10s);
        driver->press(button);
        driver->wait(100ms);
        ASSERT_EQ(driver->sees("ADVERTISEMENT"), button != "SHOW AD IF RDY") << button;
        // An open ad has to be closed before the next button is tried, and after the first button
        // there is none to close.
        if (driver->sees("Close"))
            driver->press("Close");
    }
}

} // namespace
} // namespace duskhold
