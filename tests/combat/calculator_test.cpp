/*
 * Checks the arithmetic of attacks: hit chances, weapon damage, blast damage and the scatter of
 * throws. Functions without a roll are compared with worked values. Where a roll is involved,
 * thousands of draws are made with the fixture's seeded generator, and the share of hits or the
 * extremes reached are compared.
 */
#include "combat/calculator.h"

#include "combat/fight_fixture.h"

#include <set>

namespace duskhold {
namespace {

using CalculatorTest = FightTest;

TEST_F(CalculatorTest, HitChancesFollowSkillWeaponAndDistance) {
    EXPECT_DOUBLE_EQ(rangedHitChance(15, Gun::Pistol, 30), 52.5);
    EXPECT_DOUBLE_EQ(rangedHitChance(15, Gun::Pistol, 50), 24);
    EXPECT_DOUBLE_EQ(rangedHitChance(11, Gun::AssaultRifle, 0), 100 * 0.2 * 1.05 * 1.05);
    EXPECT_DOUBLE_EQ(rangedHitChance(35, Gun::Shotgun, 50), 35);
    EXPECT_DOUBLE_EQ(rangedHitChance(0, Gun::Pistol, 0), 5);
    EXPECT_DOUBLE_EQ(meleeHitChance(15, MeleeWeapon::Hammer, 10), 95);
    EXPECT_NEAR(meleeHitChance(15, MeleeWeapon::Katana, 10), 28.64, 0.005);
    EXPECT_DOUBLE_EQ(enemyHitChance(10, 20), 70);
    EXPECT_DOUBLE_EQ(enemyHitChance(50, 10), 33);
    EXPECT_DOUBLE_EQ(enemyHitChance(10, 80), 95);
}

TEST_F(CalculatorTest, AChanceOf52AndAHalfHits52TimesInAHundred) {
    int hits = 0;
    for (int shot = 0; shot < 200'000; ++shot)
        hits += performRangedAttack(session, 30, random).hit();
    // 200,000 shots divided by 2000 gives a percentage. The band of 51.7 to 52.3 leaves out 52.5,
    // so it tells a chance cut down to 52 from one used in full.
    EXPECT_NEAR(hits / 2000.0, 52, 0.3);
    EXPECT_EQ(getAttackText({0, 52.5}), "Miss (52%)");
    EXPECT_EQ(getAttackText({2.9, 52.5}), "Hit -2 ");
}

TEST_F(CalculatorTest, DamageSpansEachWeaponsRollScaledBySkill) {
    struct Case {
        std::variant<Gun, MeleeWeapon> weapon;
        double skill, least, most;
    };
    // At skill 35 the damage is a hundredth of the roll.
    for (const auto& [weapon, skill, least, most] : {
             Case{Gun::Pistol, 15, 1.428, 2.142},
             Case{Gun::Pistol, 100, 5.474, 8.211},
             Case{Gun::Pistol, 0, 1, 1.071},
             Case{Gun::Shotgun, 35, 4.76, 7.65},
             Case{Gun::AssaultRifle, 35, 3.40, 5.44},
             Case{MeleeWeapon::Hammer, 35, 2.38, 3.57},
             Case{MeleeWeapon::BaseballBat, 35, 5.09, 7.65},
             Case{MeleeWeapon::Katana, 35, 6.80, 9.35},
         }) {
        session.survivor.skills = PerSkill::all(skill);
        const Gun* gun = std::get_if<Gun>(&weapon);
        if (gun)
            session.lastGunWeapon = *gun;
        else
            session.lastMeleeWeapon = std::get<MeleeWeapon>(weapon);

        std::set<double> dealt;
        // With 20,000 draws both ends of the roll turn up. The pistol at skill 0 would start at
        // 1.071 / 1.5 = 0.714, and its least damage is raised to 1.
        for (int n = 0; n < 20'000; ++n)
            dealt.insert((gun ? performRangedAttack : performMeleeAttack)(session, 5, random).damage);
        // A miss deals 0 and would otherwise be taken for the least damage.
        dealt.erase(0);
        EXPECT_NEAR(*dealt.begin(), least, 1e-9);
        EXPECT_NEAR(*dealt.rbegin(), most, 1e-9);
    }
}

TEST_F(CalculatorTest, ABlastFallsOffOverAnEllipseThreeTimesAsWideAsDeep) {
    const Point blast{640, 720 / 1.3}; // Depth scale 1.
    const auto tnt = [&](Point offset) { return blastDamageAt({}, Explosive::TNT, 50, blast, blast + offset); };
    // Here the blast reaches 270 in depth and 810 sideways. Halfway out, at 135 or 405, 12.5 of
    // the 25 is left and counts as 13; at 809 the sliver left still counts as 1.
    EXPECT_EQ(tnt({0, 0}), 25);
    EXPECT_EQ(tnt({0, -135}), 13);
    EXPECT_EQ(tnt({405, 0}), 13);
    EXPECT_EQ(tnt({-809, 0}), 1);
    EXPECT_EQ(tnt({0, 271}), 0);
    EXPECT_EQ(blastDamageAt({}, Explosive::C4, 100, blast, blast), 28);
    EXPECT_EQ(blastDamageAt({}, Explosive::TNT, 50, {640, 0}, {640, 0}), 0) << "on the horizon";
}

TEST_F(CalculatorTest, AThrowScattersLessTheNearerAndBetterItIs) {
    EXPECT_DOUBLE_EQ(scatterRadius({}, Explosive::TNT, 100, 180), 200 * 0.325) << "too far for any skill";
    EXPECT_NEAR(scatterRadius({}, Explosive::C4, 15, 720), (1 - (0.95 + 0.2 + 1.05) / 3) * 200 * 1.3, 1e-9);
    EXPECT_NEAR(scatterRadius({}, Explosive::TNT, 100, 360), (1 - (0.5 + 1.05 + 1.05) / 3) * 200 * 0.65, 1e-9);
    // The mean (0.95 + 1.05 + 1.05) / 3 exceeds 1, so the smallest share of 0.05 applies, giving
    // 13.
    EXPECT_NEAR(scatterRadius({}, Explosive::C4, 100, 720), 0.05 * 200 * 1.3, 1e-9);

    EXPECT_EQ(landingPoint({5, 6}, 0.9, random), (Point{5, 6}));
    Box reached;
    for (int n = 0; n < 5000; ++n) {
        // Offsets are whole numbers up to 20, with the sideways one tripled, hence 60 by 20 at the
        // extremes.
        const Point landing = landingPoint({}, 20.5, random);
        ASSERT_LE(std::hypot(landing.x / 3, landing.y), 20.5);
        reached = reached.united({landing.x, landing.y});
    }
    EXPECT_EQ(reached, (Box{-60, -20, 120, 40}));
}

} // namespace
} // namespace duskhold
