/*
 * Follows fights from their opening message or help pictures to the scene after them, including
 * interruptions, late blasts and the debug sandbox. Tests set the survivor's health directly to
 * choose how soon a fight is lost, then let the driver's clock run until the end is handed over.
 * Several of them depend on the Biter, whose first attack comes as soon as the fight is under way.
 */
#include "fight_screen_fixture.h"

#include "engine/engine.h"
#include "rules/rules.h"
#include "shell/audio/music_manager.h"

namespace duskhold {
namespace {

class FightCourseTest : public FightScreenTest {
protected:
    FightCourseTest() { launchArmed(); }

    // A reference into the session, so tests can both set the health and watch it fall.
    double& health() { return session().survivor.physicalHealth; }
};

TEST_F(FightCourseTest, AScriptedFightWaitsForItsMessageAndBringsItsOwnStaging) {
    // Uses start and not fight, because fight would answer the message at once.
    start(CombatStartType::Template, Biter);
    // Time enough for many bites, were the Biter not held back by the message.
    driver->wait(10s);
    EXPECT_TRUE(driver->sees("They are here."));
    EXPECT_EQ(session().stats.wasHit, 0);
    EXPECT_EQ(game().musicManager.currentLiveChannel(), MusicChannel::Fight);
    driver->press("Survive");
    EXPECT_EQ(session().stats.wasHit, 1);
    // This also uses up the sounds so far, so the roar found below belongs to the Boss.
    EXPECT_FALSE(heard("roar"));

    fight(Boss);
    EXPECT_TRUE(heard("monster_roar2"));
    EXPECT_TRUE(driver->sees("image_darkroom.jpg"));
    EXPECT_EQ(game().musicManager.currentLiveChannel(), MusicChannel::Boss);
}

TEST_F(FightCourseTest, TheFirstFightShowsItsHelpOnce) {
    session().helpscreens.combat = false;
    start(CombatStartType::Generated, 1, 16);
    driver->wait(500ms);
    for (const char* picture : {"image_help_combat1.jpg", "image_help_combat2.jpg", "image_help_combat3.jpg"}) {
        ASSERT_TRUE(driver->sees(picture));
        // The tap lands where a monster stands, but only dismisses the picture. The shot count
        // after the loop proves that none went through.
        driver->tap(monster());
        driver->wait(450ms);
        EXPECT_FALSE(driver->sees(picture));
    }
    EXPECT_EQ(session().stats.firearmsShot, 0);
    EXPECT_TRUE(driver->sees("EnemyHealth#2"));
    EXPECT_TRUE(session().helpscreens.combat);
}

TEST_F(FightCourseTest, HelpPicturesThatAFightEndedUnderGoWithIt) {
    session().helpscreens.combat = false;
    // Less than one bite of 10 takes, so the first that lands ends the fight under the pictures.
    health() = 2;
    start(CombatStartType::Generated, 3, 10); // A Biter, who does not wait for the pictures to go.
    EXPECT_EQ(waitForEnd(), CombatEndType::Lose);
    for (const char* picture : {"image_help_combat1.jpg", "image_help_combat2.jpg", "image_help_combat3.jpg"})
        EXPECT_FALSE(driver->sees(picture)) << picture;
}

TEST_F(FightCourseTest, BitesAndNearMissesAreSeenAndHeardUntilTheSurvivorFalls) {
    fight(Biter);
    ASSERT_TRUE(driver->waitUntil([&] { return heard("zombie_attack"); }));
    const Sight miss = driver->look();
    ASSERT_TRUE(miss.find("image_icon_evaded.png"));
    EXPECT_FALSE(miss.find("image_icon_evaded.png")->box.overlaps(miss.find("EnemyHealth#1")->box));

    // One bite of 10 leaves 10.5, which is shown as 10. The next leaves 0.5, and anything below 1
    // counts as fallen.
    health() = 20.5;
    ASSERT_TRUE(driver->waitUntil([&] { return heard("bite"); }));
    EXPECT_TRUE(driver->sees("10/100"));
    driver->wait(50ms);
    // A bite shakes the whole stage, so shortly afterwards it is away from its resting place. It
    // must be back there once the fight is over.
    EXPECT_NE(game().engine.stage()->position(), Point{});

    ASSERT_TRUE(driver->waitUntil([&] { return health() < 1; }));
    driver->wait(1s);
    EXPECT_TRUE(driver->sees("image_blood_fall.png"));
    // The fall is still playing, and a fallen survivor can no longer shoot.
    driver->tap(monster());
    EXPECT_EQ(session().stats.firearmsShot, 0);

    EXPECT_EQ(waitForEnd(), CombatEndType::Lose);
    // Settling the fight lifts the health from 0.5 to 1, so a defeat does not leave the survivor
    // dead.
    EXPECT_EQ(health(), 1);
    EXPECT_EQ(session().stats.defeated, 1);
    EXPECT_EQ(game().engine.stage()->position(), Point{});
    EXPECT_THAT(driver->look().things, testing::IsEmpty());
}

TEST_F(FightCourseTest, NobodyIsBittenWhileTheWindowIsMinimised) {
    fight(Biter);
    driver->system(SystemEvent::ApplicationSuspend);
    driver->wait(60s);
    driver->system(SystemEvent::ApplicationResume);
    // The one hit dates from before the window was minimised; the minute away adds none.
    EXPECT_EQ(session().stats.wasHit, 1);
}

TEST_F(FightCourseTest, AFightKeepsItsShapeThroughAResizeAndTheScreenAfterItTakesTheNew) {
    fight(Biter);
    // The new size is held back while the fight lasts and is taken up by the scene that follows.
    game().engine.handle(platform::ResizeEvent{{2340, 1080}});
    driver->wait(1s);
    EXPECT_EQ(game().engine.metrics.screenWidthActual, screenWidth);
    EXPECT_EQ(session().stats.wasHit, 2) << "the same fight goes on";
    // The next bite now ends the fight.
    health() = 1;
    waitForEnd();
    EXPECT_EQ(game().engine.metrics.screenWidthActual, Metrics({2340, 1080}).screenWidthActual);
}

TEST_F(FightCourseTest, ABlastThatKillsBothSidesLosesTheFight) {
    // Little enough for the survivor's own blast to kill, since the throw lands low on the screen,
    // close to them.
    health() = 5;
    fight(Weakling);
    driver->press("MinorExplosiveSwitcher");
    throwAt({600, 690});
    EXPECT_EQ(waitForEnd(), CombatEndType::Lose);
}

TEST_F(FightCourseTest, NoBlastAfterTheLastMonsterHasFallenKillsTheSurvivor) {
    // The first lands during the winning fade; the second would land after the fight has been settled.
    for (const Millis hesitation : {0ms, 1700ms}) {
        health() = 5;
        start(CombatStartType::Generated, 1, 6); // Too poor for any monster.
        // The fight is already being won while the button is held. Released at once, the explosive
        // goes off before the fight is settled and costs health, but only down to 1. Released
        // after 1700 ms, it would go off too late and leaves the 5 untouched.
        driver->down({1205, 645});
        driver->wait(hesitation);
        driver->up({640, 715});
        EXPECT_EQ(waitForEnd(), CombatEndType::Win);
        driver->wait(2s);
        EXPECT_EQ(health(), hesitation == 0ms ? 1 : 5);
    }
    // Both throws are paid for, the harmless one included: 5 - 2 = 3.
    EXPECT_EQ(session().explosivesMinor, 3);
}

TEST_F(FightCourseTest, AnUnknownTemplateIsReportedAndWon) {
    start(CombatStartType::Template, 77);
    // Without a template there is no message to answer, so the fight has to end with no press at
    // all.
    EXPECT_FALSE(driver->sees("Survive"));
    expectError("template#77!");
    EXPECT_EQ(waitForEnd(), CombatEndType::Win);
}

TEST_F(FightCourseTest, TheSandboxHasItsPanelOnlyInDebugModeAndNeverEndsByItself) {
    start(CombatStartType::Debug, 1);
    EXPECT_FALSE(driver->sees("DebugRandom"));

    // The first sandbox was started without its panel, so a new one is started after the change.
    driver->settings().isDebug = true;
    start(CombatStartType::Debug, 1);
    driver->press("DebugFast");
    EXPECT_TRUE(driver->sees("20 / 20"));
    const Point before = monster();
    driver->press("DebugShuffle");
    driver->wait(200ms);
    EXPECT_NE(monster().x, before.x);
    driver->press("DebugSetExplosives25");
    EXPECT_EQ(session().survivor.skills[Skill::Explosives], 25);

    // A monster that is still shaking and wearing the marker.
    driver->tap(monster());
    driver->press("DebugKillAll");
    // With no monster left an ordinary fight would be won by now, but the sandbox stays open for
    // new ones.
    driver->wait(10s);
    EXPECT_FALSE(driver->reads(" / 20"));
    driver->press("DebugSimple");
    driver->tap(monster());
    EXPECT_TRUE(driver->sees("image_icon_crosshairs.png"));

    driver->press("DebugTank");
    expectError("Missing .monster key");

    // The panel must leave the way out free: no debug button may cover the return button.
    const Sight sight = driver->look();
    const Box back = sight.find("ButtonReturn")->box;
    for (const Sighting& thing : sight.things)
        EXPECT_FALSE(thing.label.starts_with("Debug") && thing.box.overlaps(back)) << thing.label;
    driver->press("ButtonReturn");
    driver->waitForScene("scene_home");
}

} // namespace
} // namespace duskhold
