#pragma once

// The weapons a survivor can hold, with the names under which saves store them and the fight shows them.

#include <array>
#include <string_view>

namespace duskhold {

enum class MeleeWeapon { Hammer, BaseballBat, Katana };
enum class Gun { Pistol, Shotgun, AssaultRifle };
enum class Explosive { C4, TNT };

inline constexpr std::array<std::string_view, 3> meleeWeaponNames{"Hammer", "Baseball bat", "Katana"};
inline constexpr std::array<std::string_view, 3> gunNames{"Pistol", "Shotgun", "Assault Rifle"};
inline constexpr std::array<std::string_view, 2> explosiveNames{"C4", "TNT"};

constexpr std::string_view nameOf(MeleeWeapon weapon) {
    return meleeWeaponNames[static_cast<std::size_t>(weapon)];
}

constexpr std::string_view nameOf(Gun gun) {
    return gunNames[static_cast<std::size_t>(gun)];
}

constexpr std::string_view nameOf(Explosive explosive) {
    return explosiveNames[static_cast<std::size_t>(explosive)];
}

} // namespace duskhold
