// The save slots as a player finds them when their files are not what the game wrote.

#include "platform/files.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

// Puts odd files in the save folder before the game starts, then checks what each slot tells the
// player and offers to do.
class SlotScreen : public GameFixture {
protected:
    /// From a fresh start to the save slots, through the walls.
    void openSlots() {
        // The walls are expected here without asking, so this works for a first start and not for
        // a second one in the same test.
        launch();
        driver->wait(4s);
        driver->press("PLAY");
        driver->press("I CONSENT");
        driver->type("30");
        driver->press("CONTINUE");
        driver->waitForScene("scene_play");
        driver->wait(200ms);
    }

    // The label and the action have to match whole, while the status may be part of a longer text.
    // On failure all the text on the screen is printed.
    void expectRow(std::string_view label, std::string_view status, std::string_view action) {
        EXPECT_TRUE(driver->sees(label)) << driver->look().allText();
        EXPECT_TRUE(driver->reads(status)) << driver->look().allText();
        EXPECT_TRUE(driver->sees(action)) << driver->look().allText();
    }
};

TEST_F(SlotScreen, ASaveThatCannotBeReadIsToldOfWithWhereItsFileIs) {
    // Valid JSON cut off inside a key, as a half-written file would be.
    ASSERT_FALSE(platform::writeFile(documents / "kelvo_game1.json", R"({"slot": 1, "surv)"));
    // A named pipe. A plain blocking open for reading would wait for a writer, so the game has to
    // notice what it is without hanging.
    mkfifo((documents / "kelvo_game2.json").c_str(), 0644);
    openSlots();

    EXPECT_TRUE(driver->sees("Some saves could not be read"));
    // The damaged file has been renamed, while the pipe is named where it was.
    EXPECT_TRUE(driver->reads((documents / "kelvo_game1.json.damaged").string()));
    EXPECT_TRUE(driver->reads((documents / "kelvo_game2.json").string()));
    driver->press("Okay");
    expectRow("Damaged save", "Kept aside as kelvo_game1.json.damaged", "NEW GAME");
    expectRow("Can't be read", "Left untouched (it is not an ordinary file)", "TRY AGAIN");
    EXPECT_FALSE(driver->sees("ButtonDeleteGame1") || driver->sees("ButtonDeleteGame2"));

    driver->press("TRY AGAIN");
    // One unreadable save is left, so the dialog now speaks of "A save".
    EXPECT_TRUE(driver->sees("A save could not be read"));
    driver->press("Okay");
    // With the pipe gone its name is free for an ordinary save in slot 2.
    fs::remove(documents / "kelvo_game2.json");
    newSurvivor().slot = 2;
    game().saveSession();

    // On every visit, without the dialog, until a new survivor takes the slot.
    enter("scene_play");
    EXPECT_FALSE(driver->sees("A save could not be read"));
    expectRow("Damaged save", "Kept aside as kelvo_game1.json.damaged", "NEW GAME");
    EXPECT_TRUE(driver->sees("CONTINUE"));
    driver->press("ButtonPlayerAction1");
    driver->waitForScene("scene_newcharacter");
    // Once a survivor is saved in slot 1, the row shows her and the note about the damaged file
    // goes.
    newSurvivor().survivor.name = "Mara";
    game().saveSession();
    enter("scene_play");
    EXPECT_FALSE(driver->reads("Damaged save"));
    EXPECT_TRUE(driver->sees("Mara"));
}

TEST_F(SlotScreen, ASurvivorSavedBeforeTheDataGainedAFlagFindsEveryPlaceWhole) {
    // Copied in before the launch, so the old save is loaded the way a player's would be.
    fs::copy_file(sourceFolder() / "tests/stress/saves/day_45.json", documents / "kelvo_game1.json");
    openSlots();
    driver->press("CONTINUE");
    driver->waitForScene("scene_home");

    game().rules.play.exploreAreaID = 8; // Downtown, whose events in the file stop at the first it lacks.
    enter("scene_explore");
    int icons = 0;
    for (const Sighting& seen : driver->look().things)
        for (const char* picture :
             {"image_icon_dice.png", "image_icon_lock.png", "image_icon_unlock.png", "image_icon_sequential_unlock.png",
              "image_icon_check.png", "image_icon_exclamation.png"})
            icons += seen.label == fmt::format("images/{}", picture);
    EXPECT_EQ(icons, 23);
}

} // namespace
} // namespace duskhold
