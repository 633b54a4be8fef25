#pragma once

// The pictures of the change icons, as file names in the image folder. The status bar and the map share some.

#include "rules/session/skills.h"

#include <string>
#include <string_view>

namespace duskhold {

inline constexpr std::string_view heartIconPath = "image_icon_heart.png";
inline constexpr std::string_view mentalIconPath = "image_icon_mental.png";
inline constexpr std::string_view suppliesIconPath = "image_icon_supplies.png";
inline constexpr std::string_view daysIconPath = "image_icon_days.png";
inline constexpr std::string_view tntIconPath = "image_weapon_tnt_mini.png";
inline constexpr std::string_view c4IconPath = "image_weapon_c4_mini.png";
inline constexpr std::string_view newGearIconPath = "image_icon_newgear.png";
inline constexpr std::string_view newLocationIconPath = "image_icon_newlocation.png";
inline constexpr std::string_view newWeaponIconPath = "image_icon_newweapon.png";
inline constexpr std::string_view newTrainingIconPath = "image_icon_training.png";
inline constexpr std::string_view newImprovementIconPath = "image_icon_homeimprovement.png";
inline constexpr std::string_view heartMaxIconPath = "image_icon_heart_max.png";
inline constexpr std::string_view mentalMaxIconPath = "image_icon_mental_max.png";
inline constexpr std::string_view suppliesMaxIconPath = "image_icon_supplies_max.png";

/// The catalogue's stand-in picture for a skill or a cap. Every skill and every cap has a picture of its own, so no
/// change shows it today.
inline constexpr std::string_view gearsIconPath = "image_icon_gears.png";

inline std::string skillIconPath(Skill skill) {
    return "image_icon_" + std::string(infoOf(skill).word) + ".png";
}

inline std::string skillMaxIconPath(Skill skill) {
    return "image_icon_" + std::string(infoOf(skill).word) + "_max.png";
}

} // namespace duskhold
