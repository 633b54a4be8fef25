#pragma once

// What each weapon does in a fight. Every table is in the order of its enum.

#include "base/time.h"
#include "rules/session/weapons.h"

#include <array>
#include <string_view>

namespace duskhold {

struct SessionRecord;

struct WeaponDetails {
    double handlingMinimum; ///< The skill at which handling stops limiting the hit chance.
    double rangeMaximum;    ///< The distance up to which range does not limit it.
    double damageMinimum;
    double damageMaximum;
    int woundShake; ///< How hard a wound shakes the monster.
};

struct ExplosiveDetails {
    double max_range;     ///< The distance up to which range does not spoil a throw.
    double max_AOE_range; ///< The radius of the blast.
    double base_damage;   ///< At the centre, at skill 50.
    double handling_min;
};

struct GunTiming {
    double delay; ///< Seconds, before `cooldownMultiplier`.
    int magazine;
    double cost; ///< Supplies a shot.
    double reload;
};

// clang-format off
inline constexpr std::array gunWeaponDetails{
    //            handling  range  damage    shake
    WeaponDetails{15,       40,    1.4, 2.1, 1}, // Pistol
    WeaponDetails{35,       25,    2.8, 4.5, 3}, // Shotgun
    WeaponDetails{55,       60,    2,   3.2, 2}, // Assault Rifle
};

inline constexpr std::array meleeWeaponDetails{
    WeaponDetails{15,       10,    1.4, 2.1, 1}, // Hammer
    WeaponDetails{35,       20,    3,   4.5, 3}, // Baseball bat
    WeaponDetails{55,       15,    4,   5.5, 2}, // Katana
};

inline constexpr std::array explosiveWeaponDetails{
    //               range  radius  damage  handling
    ExplosiveDetails{35,    200,    14,     75}, // C4
    ExplosiveDetails{25,    270,    25,     40}, // TNT
};

inline constexpr std::array gunTiming{
    //        delay  magazine  cost  reload
    GunTiming{1.0,   15,       0.1,  3.25}, // Pistol
    GunTiming{2.0,   10,       0.33, 4.5},  // Shotgun
    GunTiming{0.5,   20,       0.25, 3.5},  // Assault Rifle
};
// clang-format on

/// The delay after a swing of the Hammer, the Baseball bat and the Katana, in seconds.
inline constexpr std::array meleeTiming{1.25, 1.5, 1.0};
inline constexpr double throwDelay = 2;
inline constexpr double cooldownMultiplier = 0.5;
inline constexpr double meleeReach = 20;

/// A weapon's row in one of its family's tables: `rowOf(gunTiming, Gun::Pistol)`.
template <class Table, class Weapon>
constexpr auto& rowOf(Table& table, Weapon weapon) {
    return table[static_cast<std::size_t>(weapon)];
}

/// How long a delay of the tables really locks the player out.
constexpr Millis lockOf(double delay) {
    return 1s * delay * cooldownMultiplier;
}

/// Each takes up the next weapon of its family that the survivor has found, if there is one.
void meleeRotate(SessionRecord& session);
void gunRotate(SessionRecord& session);
void rotateExplosive(SessionRecord& session);

/// How many of the selected explosive the survivor carries.
double& explosiveCount(SessionRecord& session);

} // namespace duskhold
