#pragma once

// The numbers that balance the game.

#include <array>

namespace duskhold {

inline constexpr double skillGainMultiplier = 2;
inline constexpr double supplyLossMultiplier = 2.35;
inline constexpr double supplyGainMultiplier = 2.75;

/// The most explosives of one kind that a survivor carries.
inline constexpr double maxExplosives = 100;

/// Whether a change of a cap also changes the capped value by the same amount.
inline constexpr bool maxChangesAlsoChangeCurrent = false;

/// How far an easy fight lies below its area's base difficulty, and a hard one above.
inline constexpr double combatDifficultyVariance = 0.2;
inline constexpr double combatDamageMultiplier = 1.7;
inline constexpr double monsterDifficultyMultiplier = 0.8;
inline constexpr double gainCombatSkillsAfterThisManySuccesses = 30;
inline constexpr bool explosivesCanHarmPlayer = true;
inline constexpr double psycheLossForSuccessfulCombat = 2;
inline constexpr double psycheLossForFailedCombat = 20;

/// The searches of one exploration day.
inline constexpr int maxSearchTicks = 14;

inline constexpr int endingCount = 8;
inline constexpr int timeOutEnding = 1;

/// The base budget of a generated fight in areas 1 to 19. Area 1 is at index 0.
inline constexpr std::array<double, 19> areaCombatDifficulty{0,  13, 25, 25, 30, 38, 50, 38,  50, 50,
                                                             50, 60, 70, 83, 70, 83, 83, 100, 100};

} // namespace duskhold
