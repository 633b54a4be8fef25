/*
 * Drives the player's attacks, throws and blasts through the fixture's fight and session, then
 * checks the returned reports against the counters, supplies and cooldowns they leave behind. Time
 * is simulated: attack() moves now forward to the end of the running lock, selects the target and
 * attacks, and lock() then reads how long the new lock lasts. Tests that need a refusal call
 * doAttack or the throw functions directly with a time of their own. Several tests rely on earlier
 * steps, because session, fight and now carry over within a test.
 */
#include "combat/player_attacks.h"

#include "combat/armory.h"
#include "combat/explosives.h"
#include "combat/fight_fixture.h"

namespace duskhold {
namespace {

class PlayerAttacksTest : public FightTest {
protected:
    /// Attacks as soon as the lock allows.
    AttackReport attack(CombatMonster& monster, TargetType type) {
        // The clock only moves forward: with no lock running, now stays as it is and the attack
        // happens at once.
        now = std::max(now, fight.cooldownUntil);
        // doAttack is given no target, so the choice must be stored in the fight first.
        selectTarget(fight, monster, type);
        return doAttack(fight, now);
    }

    // Measured from now, which attack() leaves at the moment of the attack, so it gives the full
    // lock only right after one.
    Millis lock() const { return fight.cooldownUntil - now; }
};

TEST_F(PlayerAttacksTest, EachGunPaysForItsShotsAndReloadsWithItsLast) {
    struct Case {
        Gun gun;
        int shots;
        double cost, credit;
        Millis lock, reloadLock;
    };
    // One monster takes all 84 shots (28 + 18 + 38) and has to outlive them, since an attack on a
    // dead one is refused.
    CombatMonster& monster = spawn(30);
    for (const Case& c : {Case{Gun::Pistol, 14, 0.1, 0.5, 500ms, 1625ms}, Case{Gun::Shotgun, 9, 0.33, 1, 1s, 2250ms},
                          Case{Gun::AssaultRifle, 19, 0.25, 0.25, 250ms, 1750ms}}) {
        // A fresh session for each gun keeps the totals below from adding up across guns.
        session = {.supplies = 50, .lastGunWeapon = c.gun};
        for (int shot = 1; shot <= 2 * c.shots; ++shot) {
            const bool last = shot % c.shots == 0;
            ASSERT_EQ(attack(monster, TargetType::Ranged).kind, last ? AttackKind::ReloadShot : AttackKind::Shot);
            ASSERT_EQ(lock(), last ? c.reloadLock : c.lock);
            // A shot 1 ms early is refused and must also cost nothing, or the totals after the
            // loop would be off.
            ASSERT_EQ(doAttack(fight, fight.cooldownUntil - 1ms).kind, AttackKind::Refused);
        }
        // Two Pistol magazines take 28 * 0.1 = 2.8 and leave 47.2. The tolerance is needed because
        // 0.1 and 0.33 have no exact binary form; the credits do, so they are compared exactly.
        EXPECT_NEAR(session.supplies, 50 - 2 * c.shots * c.cost, 1e-9);
        EXPECT_EQ(session.rangedCount, 2 * (c.shots - 1) * c.credit) << "hit or miss, but not for the reload shot";
        EXPECT_EQ(session.stats.firearmsShot, 2 * c.shots);
    }
}

// The supplies must exceed the cost: 0.1 is exactly one Pistol shot and is not enough. The click
// still locks for a second.
TEST_F(PlayerAttacksTest, SuppliesThatOnlyEqualTheCostClickEmpty) {
    session.supplies = 0.1;
    EXPECT_EQ(attack(spawn(10), TargetType::Ranged).kind, AttackKind::EmptyGun);
    EXPECT_EQ(lock(), 1s);
    EXPECT_EQ(session.supplies, 0.1);
    EXPECT_EQ(session.stats.firearmsShot, 0);
}

TEST_F(PlayerAttacksTest, ASwingLocksAlwaysRollsOnlyInReachAndEarnsCreditOnlyByHitting) {
    for (const auto& [weapon, delay] :
         {std::pair{MeleeWeapon::Hammer, 625ms}, {MeleeWeapon::BaseballBat, 750ms}, {MeleeWeapon::Katana, 500ms}}) {
        session = {.lastMeleeWeapon = weapon};
        // Reach ends between 20 and 21: a swing at 21 takes its lock but makes no roll.
        EXPECT_EQ(attack(spawn(21), TargetType::Melee).kind, AttackKind::OutOfRange);
        EXPECT_EQ(lock(), delay);

        CombatMonster& monster = spawn(20);
        int hits = 0;
        for (int n = 0; n < 30; ++n)
            hits += attack(monster, TargetType::Melee).roll.hit();
        // The swing at 21 came after the session was reset, so a count of 30 also shows that it
        // was not counted.
        EXPECT_EQ(session.stats.meleeSwung, 30);
        // A hit earns the weapon's delay in seconds, so 8 Hammer hits give 8 * 0.625 = 5. Even 30
        // hits with the BaseballBat reach only 22.5, short of the 30 at which credit could turn
        // into a point.
        EXPECT_EQ(session.meleeCount, hits * (Millis(delay) / 1s));
    }
}

TEST_F(PlayerAttacksTest, CreditMustPassThirtyToEarnAPoint) {
    // The first Pistol shot brings 29.5 to exactly 30, which earns nothing; the second passes it,
    // earns the point and resets the credit to 0 without a remainder.
    session.rangedCount = 29.5;
    CombatMonster& monster = spawn(10);
    attack(monster, TargetType::Ranged);
    EXPECT_EQ(fight.pendingFirearmsPoints, 0);
    attack(monster, TargetType::Ranged);
    EXPECT_EQ(fight.pendingFirearmsPoints, 1);
    EXPECT_EQ(session.rangedCount, 0);
}

TEST_F(PlayerAttacksTest, AKillCountsOnceAndNeitherTheDeadNorTheDyingFight) {
    CombatMonster& monster = spawn(5);
    monster.stats.health = 1;
    EXPECT_TRUE(attack(monster, TargetType::Melee).killed);
    EXPECT_EQ(attack(monster, TargetType::Melee).kind, AttackKind::Refused);
    EXPECT_EQ(session.stats.enemiesKilled, 1);

    // With a whole explosive in hand, a lack of explosives cannot be what makes canThrow false.
    session.explosivesMinor = 1;
    killPlayer(fight);
    EXPECT_EQ(attack(spawn(5), TargetType::Melee).kind, AttackKind::Refused);
    EXPECT_FALSE(canThrow(fight, now));
}

TEST_F(PlayerAttacksTest, WeaponsRotateToTheNextOneFound) {
    // With nothing found, a rotation must leave the whole record untouched.
    meleeRotate(session);
    rotateExplosive(session);
    EXPECT_EQ(session, SessionRecord{});

    // Flags may be stored as text or as a bool, and the text "false" counts as not found. Katana
    // is thus the sole candidate, and the second press stays on it.
    session.events.set("foundKatana", "true");
    session.events.set("foundBaseballBat", "false");
    for (int press = 0; press < 2; ++press) {
        meleeRotate(session);
        EXPECT_EQ(session.lastMeleeWeapon, MeleeWeapon::Katana) << "the Hammer was never found";
    }
    for (const char* flag : {"foundPistol", "foundShotgun", "foundAssaultRifle"})
        session.events.set(flag, true);
    for (const Gun next : {Gun::Shotgun, Gun::AssaultRifle, Gun::Pistol}) {
        gunRotate(session);
        EXPECT_EQ(session.lastGunWeapon, next);
    }
}

TEST_F(PlayerAttacksTest, AThrowNeedsAWholeExplosiveAndAFreeHand) {
    // Two throws take 2.5 down to 0.5. The call at 999 ms fails on the one second lock, the one at
    // 5 s because half an explosive is not enough, and neither costs anything.
    session.explosivesMinor = 2.5;
    EXPECT_TRUE(doItemToss(fight, {600, 400}, now));
    EXPECT_FALSE(doItemToss(fight, {600, 400}, now + 999ms));
    EXPECT_TRUE(doItemToss(fight, {600, 400}, now + 1s));
    EXPECT_FALSE(doItemToss(fight, {600, 400}, now + 5s));
    EXPECT_EQ(session.explosivesMinor, 0.5);
}

TEST_F(PlayerAttacksTest, ABlastHarmsTheLivingInItsReachAndCanFellTheSurvivor) {
    session.survivor.skills[Skill::Explosives] = 50;
    session.survivor.physicalHealth = 25;
    // Four references are held at once, so spawn must not move the monsters it returned earlier.
    CombatMonster &weak = spawn(0), &strong = spawn(0), &dying = spawn(0), &distant = spawn(60);
    weak.stats.health = 5;
    dying.takeDamage(1e6);

    const BlastReport report = performExplosivesAttack(fight, Explosive::TNT, {640, 720});
    // Two victims, weak and strong: dying was felled beforehand and distant stands out of reach at
    // 60.
    ASSERT_EQ(report.victims.size(), 2u);
    EXPECT_TRUE(weak.dyingFlag);
    EXPECT_EQ(strong.stats.health, 10000 - 22);
    EXPECT_EQ(distant.stats.health, 10000);
    EXPECT_TRUE(report.killedPlayer);
    EXPECT_EQ(session.stats.enemiesKilled, 0);
    EXPECT_EQ(session.stats.explosivesThrown, 1);
    EXPECT_FALSE(performExplosivesAttack(fight, Explosive::TNT, {640, 720}).killedPlayer) << "only once";
}

} // namespace
} // namespace duskhold
