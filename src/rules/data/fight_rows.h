#pragma once

// What makes a row of the fight files unfit: a fight built from it would have no monster, or no end. The data loader
// drops such rows, and whoever asks for a fight or builds one asks the same questions.

#include "rules/data/records.h"

#include <span>
#include <string>
#include <vector>

namespace duskhold {

/// A generated fight is given at least this budget and this level cap.
inline constexpr double minimumBudget = 6;
inline constexpr double minimumLevelCap = 1;

/// Why this monster could never reach the survivor or would attack without pause; empty when it is fit.
std::vector<std::string> monsterFaults(const Monster& monster);

/// Why this scripted fight would have no monster, or one that never arrives; empty when it is fit. A monster that the
/// catalogue lacks is no fault: the fight goes on without it.
std::vector<std::string> templateFaults(const CombatTemplate& fight);

/// Null when the catalogue has no monster of that id.
const Monster* findMonster(std::span<const Monster> monsters, int monsterID);

/// Whether a generated fight, its level cap and budget raised to their minimums, finds any monster to send.
bool canGenerateFight(std::span<const Monster> monsters, double levelCap, double budget);

/// What a monster costs against a generated fight's budget.
double costOf(const Monster& monster);

} // namespace duskhold
