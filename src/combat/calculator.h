#pragma once

// The chances and dice of a fight. Chances are percentages; distances run from 0 at the survivor to 100.

#include "base/geometry.h"
#include "rules/session/weapons.h"

#include <string>

namespace duskhold {

class Random;
struct Arena;
struct MonsterStats;
struct SessionRecord;

/// The cap of each factor of a hit chance.
inline constexpr double modifierMax = 1.05;
inline constexpr double hitChanceMax = 95;
inline constexpr double hitChanceMin = 5;

/// The scatter of a throw with no accuracy at all, and the distance beyond which none has any.
inline constexpr double max_hit_rad = 200;
inline constexpr double max_throw_range = 70;

struct AttackRoll {
    double damage = 0; ///< 0 is a miss.
    double chance = 0;

    bool hit() const { return damage > 0; }
};

double rangedHitChance(double skill, Gun gun, double distance);
double meleeHitChance(double skill, MeleeWeapon weapon, double distance);
double enemyHitChance(double grappling, double monsterSkill);

/// Each counts itself in the survivor's statistics, and rolls with the survivor's skill and current weapon.
AttackRoll performRangedAttack(SessionRecord& session, double distance, Random& random);
AttackRoll performMeleeAttack(SessionRecord& session, double distance, Random& random);
AttackRoll performEnemyAttack(SessionRecord& session, const MonsterStats& monster, Random& random);

/// "Hit -3 " or "Miss (52%)".
std::string getAttackText(const AttackRoll& roll);

/// How far, in depth, from an aim at this height a throw may land.
double scatterRadius(const Arena& arena, Explosive explosive, double skill, double aimY);
Point landingPoint(Point aim, double radius, Random& random);

/// The whole damage that a blast deals at a point of the screen.
double blastDamageAt(const Arena& arena, Explosive explosive, double skill, Point blast, Point point);

} // namespace duskhold
