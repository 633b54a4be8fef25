/*
 * Plays scripted fights through taps, drags and button presses, then checks which attack came of
 * each gesture, what it cost and what the player saw and heard. The fixture starts a fight and
 * finds the monster, the driver supplies gestures and time, and the session record holds the
 * counts that are compared. Waits between steps matter, because a weapon that has just been used
 * ignores input for a while.
 */
#include "fight_screen_fixture.h"

#include "engine/input/touch.h"
#include "support/layout.h"

namespace duskhold {
namespace {

class FightAttacksTest : public FightScreenTest {
protected:
    // Runs before each test body, so a test that needs a poorer survivor lowers the value itself
    // afterwards.
    FightAttacksTest() { launchArmed(); }

    /// Attacks once a second until the last health bar has gone.
    void winBy(const std::function<void()>& attack) {
        // Suits Weaklings only: " / 20" is also part of a Dummy's " / 2000". The cap of 30 ends
        // the loop when attacks do nothing, and the check below then reports it.
        for (int n = 0; n < 30 && driver->reads(" / 20"); ++n) {
            attack();
            // Longer than the lock after an attack, so that the next one is not ignored.
            driver->wait(1100ms);
        }
        EXPECT_EQ(waitForEnd(), CombatEndType::Win);
    }
};

TEST_F(FightAttacksTest, EveryGunAndEveryMeleeWeaponTakenFromTheBarWinsAFight) {
    for (const char* gun : {"PistolSwitcher", "ShotgunSwitcher", "AssaultRifleSwitcher"}) {
        fight(Weakling);
        driver->press(gun);
        // A switcher carries the name of the weapon in hand, and pressing it moves on to the next:
        // PistolSwitcher leads to the shotgun. The presses therefore have to follow the order of
        // the bar.
        EXPECT_FALSE(driver->sees(gun));
        winBy([&] { driver->tap(monster()); });
    }
    EXPECT_EQ(session().stats.meleeSwung, 0);
    const double supplies = session().supplies;
    EXPECT_LT(supplies, 100);

    for (const char* weapon : {"HammerSwitcher", "BaseballbatSwitcher", "KatanaSwitcher"}) {
        fight(Weakling);
        driver->press(weapon);
        winBy([&] { swipe(); });
    }
    // Swings are free, so the supplies left over from the gun fights must be exactly the same.
    EXPECT_EQ(session().supplies, supplies);
    EXPECT_EQ(session().stats.enemiesKilled, 6);
    // Six fights with one kill each take 2 apiece, which leaves 48 of 60.
    EXPECT_EQ(session().survivor.mentalHealth, 60 - 6 * 2);
}

TEST_F(FightAttacksTest, MovesTellAShotFromASwing) {
    fight(Dummy);
    // Measured once for all cases, which works because a Dummy stands still.
    const Point middle = monster();
    const Point edge{monsterBox().x, middle.y};
    struct Case {
        const char* name;
        Point from, to;
        int moves, shots, swings;
    };
    // Neither the number of moves nor the distance decides alone. Thirty moves within about 2
    // units are a shot, and so are 60 units in six moves, but 80 units in four moves are a swing.
    // A stroke that never meets the monster is neither.
    for (const Case& c : {
             Case{"a trembling click", middle, middle + Point{2, 1}, 30, 1, 0},
             Case{"six moves", middle, middle + Point{60, 0}, 6, 1, 0},
             Case{"seven moves", middle, middle + Point{70, 0}, 7, 0, 1},
             Case{"a click onto its edge, after a swing", edge - Point{3, 0}, edge + Point{3, 0}, 2, 1, 0},
             Case{"a click off its edge", edge + Point{3, 0}, edge - Point{3, 0}, 2, 1, 0},
             Case{"a short flick", middle - Point{40, 0}, middle + Point{40, 0}, 4, 0, 1},
             Case{"a flick out of it", edge + Point{75, 0}, edge - Point{75, 0}, 3, 0, 1},
             Case{"a slash right through", {200, 300}, {1100, 400}, 8, 0, 1},
             Case{"a slash through the air", {100, 100}, {300, 400}, 12, 0, 0},
         }) {
        // All cases share one fight, so the counts start again from zero for each.
        session().stats = {};
        driver->drag(c.from, c.to, c.moves);
        EXPECT_EQ(session().stats.firearmsShot, c.shots) << c.name;
        EXPECT_EQ(session().stats.meleeSwung, c.swings) << c.name;
        EXPECT_EQ(driver->sees("image_icon_crosshairs.png"), c.shots == 1) << c.name;
        EXPECT_EQ(driver->sees("image_icon_targetmelee.png"), c.swings == 1) << c.name;
        // Lets the lock and the marker go. Otherwise the next attack could be ignored, or the
        // slash through the air could still find the icon of the case before it.
        driver->wait(1100ms);
    }
}

TEST_F(FightAttacksTest, AShotIsSeenAndHeardAndLocksTheWeaponsForAWhile) {
    fight(Dummy);
    driver->tap(monster());
    EXPECT_TRUE(heard("pistol_shoot"));
    EXPECT_TRUE(driver->reads("Hit -"));
    // One shot takes one of the 100 supplies.
    EXPECT_TRUE(driver->sees("99/200"));
    EXPECT_TRUE(driver->reads(" / 2000") && !driver->sees("2000 / 2000"));

    driver->wait(200ms);
    // Still locked 200 ms after the shot: neither this tap nor the switch after it may have an
    // effect.
    driver->tap(monster());
    driver->press("PistolSwitcher");
    EXPECT_EQ(session().stats.firearmsShot, 1);
    EXPECT_EQ(session().lastGunWeapon, Gun::Pistol);

    // Brings the time since the shot to about a second, when the lock is over and the hit text has
    // gone.
    driver->wait(800ms);
    EXPECT_FALSE(driver->reads("Hit -"));
    driver->press("PistolSwitcher");
    EXPECT_EQ(session().lastGunWeapon, Gun::Shotgun);
}

TEST_F(FightAttacksTest, ThePlayerIsToldWhyAnAttackFailsOrMustWait) {
    fight(FarDummy);
    swipe();
    EXPECT_TRUE(driver->sees("Out of Range!"));
    EXPECT_TRUE(heard("hammer_miss"));

    for (int shot = 1; shot <= 14; ++shot) {
        driver->wait(700ms);
        driver->tap(monster());
    }
    EXPECT_TRUE(heard("pistol_shootreload"));
    driver->wait(350ms);
    // Looks 350, 750, 1150 and 1550 ms after the last shot find the blinking word on, off, on and
    // off. At 1950 ms it has to stay off.
    for (const bool bright : {true, false, true, false}) {
        EXPECT_EQ(driver->sees("Reloading"), bright);
        driver->wait(400ms);
    }
    EXPECT_FALSE(driver->sees("Reloading"));

    session().supplies = 0;
    driver->tap(monster());
    EXPECT_TRUE(heard("shoot_empty"));
    EXPECT_FALSE(driver->reads("Hit") || driver->reads("Miss"));
}

TEST_F(FightAttacksTest, OneThrowCanClearTheField) {
    fight(Crowd);
    // Moves on from C4 to TNT, which is paid for from explosivesMajor.
    driver->press("MinorExplosiveSwitcher");
    throwAt({540, 430});
    EXPECT_EQ(session().explosivesMajor, 4);
    EXPECT_TRUE(driver->sees("4"));
    driver->wait(850ms);
    // The blast is still to come 850 ms after the throw, so full health is in sight; 100 ms later
    // it has landed.
    EXPECT_TRUE(driver->sees("20 / 20"));
    driver->wait(100ms);
    EXPECT_TRUE(heard("explosion1"));
    const std::vector<Box> hits = boxesOfTexts(driver->look(), "Hit -");
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_FALSE(anyOverlap(hits, 10));
    EXPECT_EQ(waitForEnd(), CombatEndType::Win);
}

TEST_F(FightAttacksTest, AnExplosiveBroughtBackOrLackingIsNotThrown) {
    constexpr auto ring = "image_explosive_target.png";
    // Less than one whole explosive, so TNT can be selected but not aimed.
    session().explosivesMajor = 0.9;
    fight(Dummy);
    driver->down({1205, 645});
    driver->move({600, 400});
    EXPECT_TRUE(driver->sees(ring));
    // Letting go over the bar counts as a press on the switcher: nothing is thrown, but C4 gives
    // way to TNT.
    driver->move({1200, 640});
    driver->up({1200, 640});
    EXPECT_FALSE(driver->sees(ring));
    EXPECT_EQ(session().lastExplosiveWeapon, Explosive::TNT);

    driver->down({1205, 645});
    driver->move({600, 400});
    EXPECT_FALSE(driver->sees(ring));
    driver->up({600, 400});
    // Well beyond the flight of a throw, so a blast would have shown in the stats by now.
    driver->wait(2s);
    EXPECT_EQ(session().explosivesMinor, 5);
    EXPECT_EQ(session().stats, Stats{});
}

TEST_F(FightAttacksTest, MinimisingTheWindowInMidAimThrowsNothing) {
    fight(Dummy);
    driver->down({1205, 645});
    driver->move({600, 400});
    driver->system(SystemEvent::ApplicationSuspend);
    driver->system(SystemEvent::ApplicationResume);

    EXPECT_FALSE(driver->sees("image_explosive_target.png"));
    EXPECT_EQ(session().explosivesMinor, 5);
    // The aim is dropped altogether. Had it ended as a release over the bar, TNT would be
    // selected.
    EXPECT_EQ(session().lastExplosiveWeapon, Explosive::C4);
}

TEST_F(FightAttacksTest, DraggingALockedExplosiveOntoAMonsterIsNoSwing) {
    fight(Dummy);
    driver->tap(monster());
    driver->wait(200ms);
    // The shot 200 ms earlier still locks the explosive. The long stroke ends on the monster like
    // a slash, but it began on the bar and so must not count as one.
    driver->drag({1205, 645}, monster(), 30);

    EXPECT_EQ(session().stats.meleeSwung, 0);
    EXPECT_EQ(session().explosivesMinor, 5);
}

} // namespace
} // namespace duskhold
