#pragma once

// The flags that the code reads or sets by name, outside the tables of discoveries, gear and quest chains. Each is
// spelt here once; named_flags.cpp tells the validator which of them the data must set.

#include <string_view>

namespace duskhold::flag {

// The home's doors: a new survivor can explore and save, and the story opens the others.
inline constexpr std::string_view canViewExplore = "canViewExplore";
inline constexpr std::string_view canViewSave = "canViewSave";
inline constexpr std::string_view canViewRest = "canViewRest";
inline constexpr std::string_view canViewTraining = "canViewTraining";
inline constexpr std::string_view canViewGear = "canViewGear";
inline constexpr std::string_view canViewStatus = "canViewStatus";

/// Where a new survivor wakes up.
inline constexpr std::string_view foundApartmentRoom = "foundApartmentRoom";
/// Counts towards the home's share of the score, though finding it is never announced.
inline constexpr std::string_view foundBed = "foundBed";

// What the city map's far places need.
inline constexpr std::string_view foundBicycle = "foundBicycle";
inline constexpr std::string_view foundMotorcycle = "foundMotorcycle";

// The explosives of the weapon bar.
inline constexpr std::string_view foundC4 = "foundC4";
inline constexpr std::string_view foundTNT = "foundTNT";

} // namespace duskhold::flag
