#include "rules/data/fight_rows.h"

#include "base/number.h"
#include "rules/tuning.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold {

namespace {

// A monster at 0 stands at the survivor, and one at 100 as far away as the fight can show.
constexpr double nearest = 0;
constexpr double farthest = 100;

} // namespace

std::vector<std::string> monsterFaults(const Monster& monster) {
    std::vector<std::string> faults;
    // A monster without speed never moves, and attacks every 10 / speed seconds: never, or backwards in time.
    for (const auto& [name, speed] : {std::pair{"SpeedLow", monster.SpeedLow}, {"SpeedHigh", monster.SpeedHigh}})
        if (speed < 1)
            faults.push_back(fmt::format("{} must be 1 or more: {}", name, speed));
    return faults;
}

std::vector<std::string> templateFaults(const CombatTemplate& fight) {
    if (fight.CombatTemplateHasMonster.empty())
        return {"CombatTemplateHasMonster is missing"};
    std::vector<std::string> faults;
    for (const TemplateMonster& entry : fight.CombatTemplateHasMonster) {
        if (const auto distance = entry.StartDistance; distance && !(*distance >= nearest && *distance <= farthest))
            faults.push_back(
                fmt::format("StartDistance must be from {} to {}: {}", nearest, farthest, numberText(*distance)));
    }
    return faults;
}

const Monster* findMonster(std::span<const Monster> monsters, int monsterID) {
    const auto found = std::ranges::find(monsters, monsterID, &Monster::MonsterID);
    return found == monsters.end() ? nullptr : &*found;
}

bool canGenerateFight(std::span<const Monster> monsters, double levelCap, double budget) {
    levelCap = std::max(levelCap, minimumLevelCap);
    budget = std::max(budget, minimumBudget);
    return std::ranges::any_of(monsters, [&](const Monster& monster) {
        return monster.DifficultyLevel <= levelCap && costOf(monster) > 0 && costOf(monster) <= budget;
    });
}

double costOf(const Monster& monster) {
    return monster.DifficultyRating * monsterDifficultyMultiplier;
}

} // namespace duskhold
