/*
 * Exercises the testers' buttons in the hub: the on-screen keyboard with its text fields, the
 * fight starters, the sandbox, the presets and the reports. The fixture turns production off and
 * testing on before any launch, and enterHub() then brings a new survivor to the hub. From there
 * edit() opens a field beside a button and strike() presses keys and buttons by their labels.
 * Results are read from the screen, from the hand-off that the combat scene receives, from the
 * session and from files in the documents folder.
 */
#include "base/text.h"
#include "combat/looks.h"
#include "platform/files.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

struct HubTools : GameFixture {
    HubTools() {
        options.settings.isProduction = false;
        options.settings.isTesting = true;
    }

    void enterHub() {
        newSurvivor();
        enter("scene_home");
    }

    // Fields have no label to press, so they are found by distance: field 1 lies 140 units to the
    // right of the button's centre and field 2 lies 280.
    void edit(std::string_view button, int field = 1) {
        driver->tap(driver->look().find(button)->box.center() + Point{140.0 * field, 0});
        driver->wait(300ms);
    }

    void strike(std::initializer_list<std::string_view> keys) {
        for (const auto key : keys)
            driver->press(key);
        driver->wait(300ms);
    }

    const CombatHandOff& handOff() { return game().rules.handOff; }
};

TEST_F(HubTools, AreNotThereInAProductionBuild) {
    // Testing mode stays on from the constructor, so this shows that production alone is enough to
    // hide the tools.
    options.settings.isProduction = true;
    enterHub();
    EXPECT_FALSE(driver->sees("Sandbox"));
    EXPECT_FALSE(driver->sees("ReportButton"));
}

TEST_F(HubTools, TheKeyboardEditsOneFieldAtATime) {
    enterHub();
    edit("ByTemplate");
    // The first ← meets an empty field and must do no harm. A gives "a", ↑ makes the B a capital,
    // and the last ← takes back the "#", which leaves "aB 1" and the cursor "_".
    strike({"←", "A", "↑", "B", "space", ".?123", "1", "#", "←"});
    EXPECT_TRUE(driver->sees("aB 1_"));
    edit("TryEnding");
    EXPECT_TRUE(driver->sees("aB 1"));
    edit("ByTemplate");
    // The keyboard reopens on the page it was left on, so ABC is needed to get back from the
    // digits. The C comes out as a capital without another ↑.
    strike({"ABC", "C", "enter"});
    EXPECT_TRUE(driver->sees("aB 1C"));
    EXPECT_FALSE(driver->sees("space"));
}

TEST_F(HubTools, AScriptedFightNeedsAFinishedNumber) {
    enterHub();
    edit("ByTemplate");
    // Without enter the number doesn't count yet, so the fight is refused as if the field were
    // empty. The field stays open with its 2, and the three nines that follow make it 2999.
    strike({".?123", "2", "ByTemplate"});
    expectError("Missing TemplateID. Must be number from 1-n.");

    strike({"9", "9", "9", "enter", "ByTemplate"});
    expectError("No template#2999 in the data.");
    EXPECT_EQ(driver->look().scene, "scene_home");

    edit("ByTemplate");
    // Three steps back turn 2999 into 2, a template that does exist.
    strike({"←", "←", "←", "enter", "ByTemplate"});
    driver->waitForScene("scene_combat");
    EXPECT_EQ(handOff().combatStartType, CombatStartType::Template);
    EXPECT_EQ(handOff().combatStartValue, 2);
    EXPECT_TRUE(driver->sees("TemplateMessage"));
}

TEST_F(HubTools, AGeneratedFightNeedsABudgetAndALevelCap) {
    enterHub();
    edit("ByDifficulty", 1);
    // One press reports both problems: 0 is below the least difficulty of 7, and the level cap is
    // still blank.
    strike({".?123", "0", "enter", "ByDifficulty"});
    expectError("Invalid DifficultyValue. Must be number from 7-n.");
    expectError("Missing LevelCap. Must be number from 1-n.");

    edit("ByDifficulty", 1);
    // The 20 gets no enter of its own, because opening the second field completes the first.
    strike({"←", "2", "0"});
    edit("ByDifficulty", 2);
    strike({"3", "enter", "ByDifficulty"});
    driver->waitForScene("scene_combat");
    EXPECT_EQ(handOff().combatEndValue, 20);
    EXPECT_EQ(handOff().combatStartValue, 3);
    EXPECT_TRUE(driver->sees("EnemyHealth#1"));
}

TEST_F(HubTools, TheSandboxSpawnsEveryMonster) {
    options.settings.isDebug = true;
    enterHub();
    driver->press("Sandbox");
    driver->waitForScene("scene_combat");
    for (const char* kind :
         {"Simple", "Fast", "Fat", "Spitter", "Dog", "Armored", "Claw", "Soldier", "Bear", "Tank", "Wisp"}) {
        driver->press(kind);
        const std::string picture = "image_monster_" + toLower(kind) + ".png";
        bool seen = false;
        // A monster may be drawn with any take of its picture, so finding one of them is enough.
        for (int take = 1; take <= takesOf(picture); ++take)
            seen = seen || driver->sees(takeFile(picture, take));
        EXPECT_TRUE(seen) << kind;
    }
}

TEST_F(HubTools, TryEndingStartsTheFirstEnding) {
    enterHub();
    driver->press("TryEnding");
    driver->waitForScene("scene_ending");
    EXPECT_EQ(saved()->stats.endingID, 1);
}

TEST_F(HubTools, PresetsAskFirstAndShowInTheReports) {
    enterHub();
    // The first preset is turned down and must change nothing, so the 12 days come from the early
    // preset alone.
    strike({"Finish mid game", "NOOOOOO!", "Finish early game", "Okay just once"});
    EXPECT_EQ(session().daysPlayed, 12);
    strike({"Finish mid game", "Okay just once", "ListCompletedEvents", "ReportButton"});
    EXPECT_EQ(session().daysPlayed, 51);
    EXPECT_THAT(platform::readFile(documents / "completedEvents.txt"), Optional(HasSubstr("foundMotorcycle")));
    EXPECT_THAT(driver->opened(), ElementsAre(AllOf(HasSubstr("Character%20report"), HasSubstr("v70"))));
}

TEST_F(HubTools, WhatAPresetLiftsPastACapOutlastsAReload) {
    enterHub();
    session().supplies = 150;
    // The preset takes Stealth to 16 although the maximum was set to 12 here, and reading the save
    // back must not trim it to fit.
    session().survivor.maxes.maxSkill[Skill::Stealth] = 12;
    strike({"Finish early game", "Okay just once"});
    game().saveSession();

    launch();
    const SessionRecord reloaded = saved().value();
    EXPECT_EQ(reloaded.supplies, 250);
    EXPECT_EQ(reloaded.survivor.skills[Skill::Stealth], 16);
}

TEST_F(HubTools, TheSessionGeneratorNeedsDebugModeFromTheStart) {
    enterHub();
    // This changes the running game only. The generator goes by the mode the game was launched in,
    // so it still refuses, and it works below once the launch option is set.
    driver->settings().isDebug = true;
    driver->press("BuildSession");
    expectError("session generator");
    EXPECT_FALSE(platform::fileExists(documents / "sessionVars.txt"));

    options.settings.isDebug = true;
    launch();
    enterHub();
    driver->press("BuildSession");
    EXPECT_THAT(platform::readFile(documents / "sessionVars.txt"), Optional(HasSubstr("foundBed")));
}

} // namespace
} // namespace duskhold
