#pragma once

// The words of the data files that stand for one of a few things, besides those of conditions and changes. The loader
// reads each once, and a row whose word is none of them is reported at start-up.

#include "rules/data/spelling.h"

namespace duskhold {

/// What a location asks of the survivor before they can set out.
enum class Vehicle { None, Bicycle, Motorcycle };

/// Which list of the supplies screen an item is on.
enum class ItemType { Weapon, Gear, Vehicle };

/// How a monster fights, sounds and makes the survivor bleed.
enum class Brain { Zombie, Claw, Tank, Spitter, Soldier, Dog, Bear };

/// What a scripted fight plays.
enum class FightMusic { Normal, Boss, FinalBoss };

inline constexpr Spelling<Vehicle> vehicleWords[]{
    {"None", Vehicle::None}, {"Bicycle", Vehicle::Bicycle}, {"Motorcycle", Vehicle::Motorcycle}};

inline constexpr Spelling<ItemType> itemTypeWords[]{
    {"Weapon", ItemType::Weapon}, {"Gear", ItemType::Gear}, {"Vehicle", ItemType::Vehicle}};

inline constexpr Spelling<Brain> brainWords[]{
    {"Zombie", Brain::Zombie}, {"Spitter", Brain::Spitter}, {"Soldier", Brain::Soldier}, {"Dog", Brain::Dog},
    {"Claw", Brain::Claw},     {"Bear", Brain::Bear},       {"Tank", Brain::Tank},
};

/// The writers have spelt both, and both are kept.
inline constexpr Spelling<FightMusic> fightMusicWords[]{
    {"boss", FightMusic::Boss},
    {"Boss", FightMusic::Boss},
    {"finalboss", FightMusic::FinalBoss},
    {"FinalBoss", FightMusic::FinalBoss},
};

} // namespace duskhold
