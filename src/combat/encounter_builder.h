#pragma once

#include "combat/monster.h"

#include <string>
#include <vector>

namespace duskhold {

class Diagnostics;
struct CombatHandOff;
struct CombatTemplate;
struct GameData;

/// Who a fight is against.
struct FightPlan {
    std::vector<SpawnOrder> listOfMonsters;
    const CombatTemplate* currentTemplate = nullptr; ///< The row of a scripted fight.
    std::string templateBackground;
    FightMusic templateMusic = FightMusic::Normal;
};

/// Plans a fight from a template or from a budget. Whatever it refuses it reports, and leaves the plan without
/// monsters. The story never asks for such a fight (its requests are refused first); the testers' launcher can, and
/// its empty fight is won at the first step.
class EncounterBuilder {
public:
    EncounterBuilder(const GameData& data, const Arena& arena, Random& random, Diagnostics& diagnostics)
        : data_(data), arena_(arena), random_(random), diagnostics_(diagnostics) {}

    /// The fight that has been asked for.
    FightPlan plan(const CombatHandOff& handOff);

    FightPlan startTemplateCombat(double templateID);
    FightPlan startGeneratedCombat(double levelCap, double budget);

    /// The file name of the plan's backdrop; one of the eight ordinary ones unless its template names another.
    std::string chooseBackground(const FightPlan& plan);

private:
    std::vector<const Monster*> candidatesFor(double levelCap, double budget);

    const GameData& data_;
    const Arena& arena_;
    Random& random_;
    Diagnostics& diagnostics_;
};

} // namespace duskhold
