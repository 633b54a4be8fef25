/*
 * Plays the rest, training, supplies and status scenes on a small data set of their own. Each test
 * prepares the session, enters a scene and presses its buttons, then compares the screen with the
 * session in memory and with the record in the save file. An empty saved() is itself a result: it
 * shows that nothing was written.
 */
#include "rules/rules.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct ReviewScreens : GameFixture {
    ReviewScreens() {
        useData("screens/review/data");
        newSurvivor();
    }

    // Sets the flags as the word "true", one of the forms in which an event may be held.
    void find(std::initializer_list<const char*> flags) {
        for (const char* flag : flags)
            session().events.set(flag, "true");
    }
};

TEST_F(ReviewScreens, ARestSpendsADayWithEveryBonusAndIsOfferedAgainUntilWellRested) {
    find({"foundBed", "foundCat"});
    enter("scene_rest");
    driver->press("ButtonAction");
    EXPECT_TRUE(driver->sees("You feel better"));
    EXPECT_TRUE(driver->sees("80/100"));
    EXPECT_EQ(saved()->survivor.mentalHealth, 80);

    // After this second rest no third is offered, as the survivor is now well rested. Two rests
    // take the days left from 180 to 178.
    driver->press("Rest again");
    EXPECT_FALSE(driver->sees("Rest again"));
    driver->press("Do something else");
    EXPECT_EQ(saved()->daysLeft, 178);
    EXPECT_EQ(saved()->stats.rested, 2);

    driver->press("ButtonAction");
    ASSERT_TRUE(driver->sees("Full health"));
    // Turning the offer down costs no day, so two days are still played; "Rest anyways" makes it
    // three.
    driver->press("Do something else");
    EXPECT_EQ(session().daysPlayed, 2);
    driver->press("ButtonAction");
    driver->press("Rest anyways");
    EXPECT_EQ(saved()->daysPlayed, 3);
}

TEST_F(ReviewScreens, ARestThatCannotBePaidForChangesNothing) {
    find({"foundCat"});
    session().supplies = 0;
    // A copy of the whole record, so a change to any field it compares would show.
    const SessionRecord before = session();
    enter("scene_rest");
    driver->press("ButtonAction");
    EXPECT_TRUE(driver->sees("Not enough time"));
    // An empty result would not equal the record, so this also asks that a save was written.
    EXPECT_EQ(saved(), before);
}

TEST_F(ReviewScreens, AnImprovementTakenAwayKeepsItsNameAndLosesItsBonus) {
    session().events.set("foundBed", "false");
    enter("scene_rest");
    driver->press("Bed");
    EXPECT_TRUE(driver->sees("Soft."));
    EXPECT_TRUE(driver->sees("image_improvement_bed.png"));

    driver->press("???");
    EXPECT_TRUE(driver->reads("You haven't discovered"));
    EXPECT_FALSE(driver->sees("image_improvement_bed.png"));
    EXPECT_FALSE(driver->sees("image_improvement_cat.png"));

    driver->press("ButtonAction");
    EXPECT_EQ(session().daysPlayed, 1);
    // The day is spent, but the bed adds nothing to physical health.
    EXPECT_EQ(session().survivor.physicalHealth, 60);
}

TEST_F(ReviewScreens, RestingOnTheLastDayOrWithNoneLeftEndsTheGame) {
    // With one day left that day is still lived, with none left no day is added. So the days
    // played equal the days left at the start, 1 or 0.
    for (const double daysLeft : {1, 0}) {
        newSurvivor().daysLeft = daysLeft;
        enter("scene_rest");
        driver->press("ButtonAction");
        EXPECT_FALSE(driver->sees("Do something else"));
        driver->waitForScene("scene_ending");
        EXPECT_EQ(saved()->stats.endingID, 1);
        // A rest that ends the game is not counted, unlike training on the last day.
        EXPECT_EQ(saved()->stats.rested, 0);
        EXPECT_EQ(saved()->daysPlayed, daysLeft);
    }
}

TEST_F(ReviewScreens, TheRadioCoversTheResultUntilItIsPutAway) {
    // The rest brings the survivor to day 3, when the radio sounds. The days left are counted on
    // their own and go from 180 to 179.
    session().daysPlayed = 2;
    enter("scene_rest");
    driver->press("ButtonAction");
    driver->wait(100ms);
    EXPECT_THAT(driver->heard(), Contains("sounds/sound_radio_1.mp3"));
    EXPECT_TRUE(driver->sees("Day 3. 179 days left."));

    // Noted while the radio covers the button, so that the same point can be tapped before and
    // after. The first tap must not spend a day; the second does.
    const Box again = driver->look().find("Rest again")->box;
    driver->tap(again.topLeft());
    EXPECT_EQ(session().daysPlayed, 3);
    driver->press("Put the radio away");
    EXPECT_FALSE(driver->reads("crackles to life"));
    driver->tap(again.topLeft());
    EXPECT_EQ(session().daysPlayed, 4);
}

TEST_F(ReviewScreens, TrainingRepeatsUntilTheSuppliesRunOut) {
    find({"foundTrainingWeights"});
    session().supplies = 15;
    enter("scene_train");
    // There is nothing to start until a training is chosen.
    EXPECT_FALSE(driver->sees("ButtonAction"));

    driver->press("???");
    EXPECT_TRUE(driver->sees("Unknown"));
    driver->press("ButtonAction");
    EXPECT_TRUE(driver->sees("Not yet found"));
    driver->press("Okay");
    // Trying a training that is not yet found must not write a save.
    EXPECT_FALSE(saved());

    driver->press("Weights");
    driver->press("ButtonAction");
    EXPECT_TRUE(driver->sees("You lift."));
    EXPECT_TRUE(driver->sees("image_icon_melee.png"));
    // 15 supplies pay for two trainings: this is the second, and the next press is refused and
    // leaves the day, the count and the skill alone.
    driver->press("Train again");
    driver->press("Train again");
    EXPECT_TRUE(driver->reads("You'll run out supplies"));
    EXPECT_TRUE(driver->sees("Day 2."));
    EXPECT_EQ(saved()->stats.trained, 2);
    EXPECT_EQ(saved()->survivor.skills[Skill::Melee], 19);
}

TEST_F(ReviewScreens, TrainingOnTheLastDayIsCountedAndEndsTheGame) {
    find({"foundTrainingWeights"});
    session().daysLeft = 1;
    enter("scene_train");
    driver->press("Weights");
    driver->press("ButtonAction");
    EXPECT_FALSE(driver->sees("Training results"));
    EXPECT_EQ(saved()->stats.trained, 1);
    driver->waitForScene("scene_ending");
}

TEST_F(ReviewScreens, BuildingExplosivesYieldsByTheSkillOfTheDay) {
    struct Case {
        double skill, c4, tnt;
    };
    find({"foundTrainingBuildExplosives"});
    session().daysPlayed = 100;
    enter("scene_train");
    driver->press("Build Explosives");
    // The rows fit skill / 25 for the first yield and skill / 50 for the second, rounded to
    // tenths: 63 gives 2.52 and 1.26, so 2.5 and 1.3, while 1 gives 0.04 and 0.02, so nothing.
    for (const auto [skill, c4, tnt] : {Case{1, 0, 0}, {2, 0.1, 0}, {15, 0.6, 0.3}, {63, 2.5, 1.3}}) {
        session().survivor.skills[Skill::Explosives] = skill;
        // Emptied for each row, or the yields would add up.
        session().explosivesMinor = session().explosivesMajor = 0;
        driver->press("ButtonAction");
        driver->press("Okay");
        EXPECT_DOUBLE_EQ(session().explosivesMinor, c4) << skill;
        EXPECT_DOUBLE_EQ(session().explosivesMajor, tnt) << skill;
    }
}

TEST_F(ReviewScreens, SuppliesAreShelvedByTypeInOrder) {
    find({"foundHammer", "foundKatana", "foundRadio"});
    enter("scene_supplies");
    EXPECT_THAT(driver->look().allText(), HasSubstr("Weapons\nHammer\n???\nKatana\nGear\nRadio\nVehicles\n???"));

    // A heading is not an item, so pressing it opens no description.
    driver->press("Gear");
    EXPECT_FALSE(driver->sees("Description"));
    driver->press("Katana");
    EXPECT_TRUE(driver->sees("image_item_katana.png"));

    driver->press("Radio");
    // The radio's picture cannot be loaded. The error is shown and the katana's picture goes, but
    // its words stay.
    expectError("Image was missing -> missing.png");
    EXPECT_TRUE(driver->sees("About the Katana."));
    EXPECT_FALSE(driver->sees("image_item_katana.png"));
    EXPECT_FALSE(saved());
}

TEST_F(ReviewScreens, TheMirrorShowsTheSurvivorAsTheyAreOnEachVisit) {
    enter("scene_status");
    EXPECT_TRUE(driver->sees("image_avatar_girl1_full.png"));
    EXPECT_FALSE(driver->sees("Hints"));
    driver->press("Stealth (10)");
    EXPECT_TRUE(driver->sees("Stealth"));
    EXPECT_TRUE(driver->sees("Hints"));

    driver->press("ButtonReturn");
    driver->waitForScene("scene_home");
    // The full figure is found from the avatar's name: image_avatar_male1.jpg leads to
    // image_avatar_male1_full.png.
    session().survivor.avatar = "images/image_avatar_male1.jpg";
    // Skills keep their fraction on the screen, unlike the figures of the status bar.
    session().survivor.skills[Skill::Stealth] = 12.5;
    enter("scene_status");
    EXPECT_TRUE(driver->sees("image_avatar_male1_full.png"));
    EXPECT_TRUE(driver->sees("Stealth (12.5)"));
}

} // namespace
} // namespace duskhold
