/*
 * Turns the text value of a change or condition into a fight, or refuses it with a report. A
 * request is parsed and checked against the game data first; the hand-off is written, and the
 * combat scene asked for, only once nothing can refuse it any more. A template fight passes on its
 * number, a generated one its level cap and budget. That budget is either written out in the value
 * or worked out from a difficulty word and the area.
 */
#include "rules/fight_request.h"

#include "base/number.h"
#include "base/text.h"
#include "rules/combat_hand_off.h"
#include "rules/data/fight_rows.h"
#include "rules/data/game_data.h"
#include "rules/outlets.h"
#include "rules/tuning.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold {

namespace {

/// How many steps of variance a difficulty word lies above the area's base.
std::optional<int> stepsAboveBase(std::string_view level) {
    // The three words are matched exactly; anything else, such as a number, gives nothing.
    if (level == "easy")
        return -1;
    if (level == "medium")
        return 0;
    if (level == "hard")
        return 1;
    return std::nullopt;
}

// Returns false in every case, so that a caller can report and give up in one statement.
bool refuse(Diagnostics& diagnostics, std::string_view complaint, std::string_view found = "") {
    diagnostics.printAndPop(fmt::format("{}{}", complaint, found));
    return false;
}

/// Nothing, once it has been reported, for a difficulty that gives none.
std::optional<double> budgetFor(const FightRequest& request, std::string_view difficulty) {
    if (!stepsAboveBase(difficulty)) {
        // An empty optional compares as less than 0, so this one test turns away text that is no
        // number as well as zero and negative budgets.
        if (const auto budget = parseNumber(difficulty); budget > 0)
            return budget;
        refuse(request.diagnostics, request.wording.badDifficulty, difficulty);
        return std::nullopt;
    }

    const int area = request.exploreAreaID;
    // Looked up only for the log and the complaint. For an area without a base, the call at the
    // end gives nothing, which byDifficulty takes as a refusal already reported.
    if (const auto base = determineDifficulty("medium", area))
        request.diagnostics.print(fmt::format("common:determineDifficulty: Generating difficulty based on level ({}), "
                                              "location ({}), and base difficulty for this area ({})",
                                              difficulty, area, numberText(*base)));
    else
        refuse(request.diagnostics,
               "common:determineDifficulty: !!!ERROR!!!: No base difficulty for location: ", std::to_string(area));
    return determineDifficulty(difficulty, area);
}

void handOver(const FightRequest& request, CombatStartType type, double startValue) {
    // EncounterEngine tests inCombat after each change and, when it is set, stops there until the
    // fight is over.
    request.handOff.inCombat = true;
    request.handOff.combatStartType = type;
    request.handOff.combatStartValue = startValue;
    request.scenes.goToCombat();
}

} // namespace

bool FightRequest::byTemplate(std::string_view value) const {
    const auto number = parseNumber(value);
    if (!number)
        return refuse(diagnostics, wording.notANumber, value);
    // The data loader has left out every template that could not be fought.
    if (std::ranges::find(data.combatTemplates, *number, &CombatTemplate::TrackingID) == data.combatTemplates.end())
        return refuse(diagnostics,
                      fmt::format("startTemplateCombat: !!!ERROR!!!: No match found in template list for template#{}!",
                                  numberText(*number)));
    handOver(*this, CombatStartType::Template, *number);
    return true;
}

bool FightRequest::byDifficulty(std::string_view value) const {
    const std::vector<std::string> parts = split(value, "|");
    if (parts.size() != 2)
        return refuse(diagnostics, wording.wrongPartCount, std::to_string(parts.size()));
    const std::string& cap = parts[0];
    const std::string& difficulty = parts[1];
    if (cap.empty() || difficulty.empty())
        return refuse(diagnostics, fmt::format(fmt::runtime(wording.missingPart), cap, difficulty));
    diagnostics.printTable(parts);
    diagnostics.print(fmt::format("{}:ByDifficulty: LevelCap={}, Difficulty={}", wording.logPrefix, cap, difficulty));

    const auto levelCap = parseNumber(cap);
    if (!levelCap)
        return refuse(diagnostics, wording.notANumber, cap);
    const auto budget = budgetFor(*this, difficulty);
    if (!budget)
        return false;
    // The last test works on the parsed numbers: "3|45" asks whether the monsters allow a fight
    // with level cap 3 and budget 45.
    if (!canGenerateFight(data.monsters, *levelCap, *budget))
        return refuse(diagnostics, fmt::format("startGeneratedCombat: !!!ERROR!!!: No monster fits level cap {} and "
                                               "difficulty {}!",
                                               numberText(*levelCap), numberText(*budget)));

    // Written only now, as a refused request must leave the hand-off untouched. It carries the
    // budget, since combatStartValue takes the level cap.
    handOff.combatEndValue = *budget;
    handOver(*this, CombatStartType::Generated, *levelCap);
    return true;
}

std::optional<double> determineDifficulty(std::string_view level, int exploreAreaID) {
    const auto steps = stepsAboveBase(level);
    // Area numbers start at 1, so 0 and numbers past the table are turned away before the index is
    // formed. "medium" gives 0 steps, which still counts as a value here.
    if (!steps || exploreAreaID < 1 || exploreAreaID > std::ssize(areaCombatDifficulty))
        return std::nullopt;
    const double base = areaCombatDifficulty[static_cast<std::size_t>(exploreAreaID - 1)];
    // With a base of 40 and a variance of 0.25, for example, the three words would give 30, 40 and
    // 50.
    return base + *steps * base * combatDifficultyVariance;
}

} // namespace duskhold
