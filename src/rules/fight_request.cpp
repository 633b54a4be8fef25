#include "rules/fight_request.h"

#include "base/number.h"
#include "base/text.h"
#include "rules/combat_hand_off.h"
#include "rules/presenter.h"
#include "rules/tuning.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

/// How many steps of variance a difficulty word lies above the area's base.
std::optional<int> stepsAboveBase(std::string_view level) {
    if (level == "easy")
        return -1;
    if (level == "medium")
        return 0;
    if (level == "hard")
        return 1;
    return std::nullopt;
}

bool refuse(Presenter& presenter, std::string_view complaint, std::string_view found) {
    presenter.printAndPop(fmt::format("{}{}", complaint, found));
    return false;
}

void handOver(const FightRequest& request, CombatStartType type, double startValue) {
    request.handOff.inCombat = true;
    request.handOff.combatStartType = type;
    request.handOff.combatStartValue = startValue;
    request.presenter.goToCombat();
}

} // namespace

bool FightRequest::byTemplate(std::string_view value) const {
    const auto number = parseNumber(value);
    if (!number)
        return refuse(presenter, errors.notANumber, value);
    handOver(*this, CombatStartType::Template, *number);
    return true;
}

bool FightRequest::byDifficulty(std::string_view value) const {
    const std::vector<std::string> parts = split(value, "|");
    if (parts.size() != 2)
        return refuse(presenter, errors.wrongPartCount, std::to_string(parts.size()));
    const std::string& difficulty = parts[1];
    presenter.print(
        fmt::format("ByDifficulty: LevelCap={}, Difficulty={}, location ({})", parts[0], difficulty, exploreAreaID));

    const auto levelCap = parseNumber(parts[0]);
    if (!levelCap)
        return refuse(presenter, errors.notANumber, parts[0]);

    const bool isWord = stepsAboveBase(difficulty).has_value();
    const auto budget = isWord ? determineDifficulty(difficulty, exploreAreaID) : parseNumber(difficulty);
    if (isWord && !budget)
        return refuse(presenter, "common:determineDifficulty: !!!ERROR!!!: No base difficulty for location: ",
                      std::to_string(exploreAreaID));
    if (!isWord && budget.value_or(0) <= 0)
        return refuse(presenter, errors.badDifficulty, difficulty);

    handOff.combatEndValue = *budget;
    handOver(*this, CombatStartType::Generated, *levelCap);
    return true;
}

std::optional<double> determineDifficulty(std::string_view level, int exploreAreaID) {
    const auto steps = stepsAboveBase(level);
    if (!steps || exploreAreaID < 1 || exploreAreaID > std::ssize(areaCombatDifficulty))
        return std::nullopt;
    const double base = areaCombatDifficulty[static_cast<std::size_t>(exploreAreaID - 1)];
    return base + *steps * base * combatDifficultyVariance;
}

} // namespace duskhold
