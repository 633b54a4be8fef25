/*
 * Works out hit chances from capped factors, rolls them against a hundred, and rolls damage for
 * those that hit. The perform functions read skill and weapon from the session and count the
 * attempt before rolling. A throw goes through three steps: scatterRadius gives the spread at the
 * aim, landingPoint draws a spot within it, and blastDamageAt gives the damage at a point. All
 * dice come from the caller's Random, so changing the number or order of draws changes everything
 * that follows from the same seed.
 */
#include "combat/calculator.h"

#include "base/number.h"
#include "base/random.h"
#include "combat/arena.h"
#include "combat/armory.h"
#include "combat/monster.h"
#include "rules/session.h"
#include "rules/tuning.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr double enemyBaseChance = 0.6;
constexpr double enemyChanceMin = 33;

// A divisor of zero, such as the distance of something right in front of the survivor, gives the
// cap instead of a division by zero.
double factor(double value, double divisor, double cap = modifierMax) {
    return divisor <= 0 ? cap : std::min(value / divisor, cap);
}

double weaponChance(double skill, const WeaponDetails& weapon, double distance) {
    return 100 * factor(skill, weapon.handlingMinimum) * factor(weapon.rangeMaximum, distance);
}

bool rollHit(double chance, Random& random) {
    // A fraction of a percent is lost here: a chance of 50.4 hits on 1 to 50.
    return random.between(1, 100) <= chance;
}

AttackRoll rollAttack(double chance, double skill, const WeaponDetails& weapon, Random& random) {
    if (!rollHit(chance, random))
        return {0, chance};
    // Cut, not rounded: the Baseball bat's 3 x 1.7 x 100 falls just short of 510 and gives 509.
    const int roll = random.between(static_cast<int>(weapon.damageMinimum * combatDamageMultiplier * 100),
                                    static_cast<int>(weapon.damageMaximum * combatDamageMultiplier * 100));
    // The roll is in hundredths of a point: 300 at skill 50 gives 300 x 1.3 / 100 = 3.9. The floor
    // of 1 keeps a weak hit apart from a miss, which is damage 0.
    return {std::max(1.0, roll * (2 * skill / 100 + 0.3) / 100), chance};
}

double eitherSign(double value, Random& random) {
    return random.between(0, 1) == 0 ? -value : value;
}

} // namespace

// Skill counts twice, against handling and against distance. The Pistol at skill 30 and distance
// 50 has 100 x 1.05 x 0.8 x 0.6 = 50.4.
double rangedHitChance(double skill, Gun gun, double distance) {
    const double chance = weaponChance(skill, rowOf(gunWeaponDetails, gun), distance) * factor(skill, distance);
    return std::clamp(chance, hitChanceMin, hitChanceMax);
}

double meleeHitChance(double skill, MeleeWeapon weapon, double distance) {
    return std::clamp(weaponChance(skill, rowOf(meleeWeaponDetails, weapon), distance), hitChanceMin, hitChanceMax);
}

// Equal skills give 60, and each point of difference moves the chance by one. From 27 points of
// grappling ahead it stays at 33.
double enemyHitChance(double grappling, double monsterSkill) {
    return std::clamp(100 * (enemyBaseChance + (monsterSkill - grappling) / 100), enemyChanceMin, hitChanceMax);
}

AttackRoll performRangedAttack(SessionRecord& session, double distance, Random& random) {
    ++session.stats.firearmsShot;
    const double skill = session.survivor.skills[Skill::Firearms];
    const Gun gun = session.lastGunWeapon;
    return rollAttack(rangedHitChance(skill, gun, distance), skill, rowOf(gunWeaponDetails, gun), random);
}

AttackRoll performMeleeAttack(SessionRecord& session, double distance, Random& random) {
    ++session.stats.meleeSwung;
    const double skill = session.survivor.skills[Skill::Melee];
    const MeleeWeapon weapon = session.lastMeleeWeapon;
    return rollAttack(meleeHitChance(skill, weapon, distance), skill, rowOf(meleeWeaponDetails, weapon), random);
}

AttackRoll performEnemyAttack(SessionRecord& session, const MonsterStats& monster, Random& random) {
    ++session.stats.wasHit; // Misses count too.
    const double chance = enemyHitChance(session.survivor.skills[Skill::Grappling], monster.skill);
    const int damage = rollHit(chance, random) ? random.between(monster.damageMin, monster.damageMax) : 0;
    return {static_cast<double>(damage), chance};
}

std::string getAttackText(const AttackRoll& roll) {
    // Only the text is cut to whole numbers: damage of 3.9 reads "Hit -3 " while the roll keeps
    // its fraction.
    return roll.hit() ? fmt::format("Hit -{} ", numberText(std::floor(roll.damage)))
                      : fmt::format("Miss ({}%)", numberText(std::floor(roll.chance)));
}

double scatterRadius(const Arena& arena, Explosive explosive, double skill, double aimY) {
    constexpr double accuracyMax = hitChanceMax / 100;
    const ExplosiveDetails& details = rowOf(explosiveWeaponDetails, explosive);
    const double distance = arena.heightToDist(aimY);
    // C4 at skill 50, aimed at distance 50, has factors 0.7, 0.67 and 1, an accuracy of about
    // 0.79. At that height's scale of 0.65 the radius is about 27.
    const double factors = factor(details.max_range, distance, accuracyMax) + factor(skill, details.handling_min) +
                           factor(skill, distance);
    const double accuracy = distance > max_throw_range ? 0 : std::clamp(factors / 3, 0.0, accuracyMax);
    return (1 - accuracy) * max_hit_rad * arena.heightToScale(aimY);
}

Point landingPoint(Point aim, double radius, Random& random) {
    const double across = radius >= 1 ? random.between(1, static_cast<int>(radius)) : 0;
    // The depth is drawn from what the circle leaves: radius 50 with 30 across allows up to 40.
    // The check keeps the upper end of the draw at 1 or more.
    const double deep =
        radius - across > 1 ? random.between(1, static_cast<int>(std::sqrt(radius * radius - across * across))) : 0;
    // Only the sideways part is widened, which turns the circle into the flat ellipse of the
    // ground.
    return aim + Point{eitherSign(across * planeScale, random), eitherSign(deep, random)};
}

double blastDamageAt(const Arena& arena, Explosive explosive, double skill, Point blast, Point point) {
    const ExplosiveDetails& details = rowOf(explosiveWeaponDetails, explosive);
    const double depth = arena.heightToScale(blast.y);
    // A blast on the horizon or above it has no size, and the next line would divide by its depth.
    if (depth <= 0)
        return 0;
    // Undoes the perspective and the flattening, so that the blast's radius can be compared in the
    // same units at every height.
    const double distance = Point{(point.x - blast.x) / (depth * planeScale), (point.y - blast.y) / depth}.length();
    const double power = details.base_damage * (2 * skill / 100);
    // TNT at skill 50 has power 25; halfway out, at 135 of 270, its 12.5 becomes 13.
    return distance > details.max_AOE_range ? 0 : std::ceil(power * (1 - distance / details.max_AOE_range));
}

} // namespace duskhold
