/*
 * Turns a request for a fight into a plan: which monsters come, and for a template also where they
 * start and which background and music it names. The plan function picks the route, either looking
 * up a fixed template or spending a budget on randomly drawn monsters. Requests that cannot be met
 * are mostly reported to the diagnostics, and yield a plan without monsters, so callers must
 * expect an empty list. The plans hold pointers into the game data, which has to outlive them.
 * chooseBackground is a later step that turns a finished plan into a picture's name.
 */
#include "combat/encounter_builder.h"

#include "base/number.h"
#include "base/random.h"
#include "combat/arena.h"
#include "rules/combat_hand_off.h"
#include "rules/data/fight_rows.h"
#include "rules/data/game_data.h"
#include "rules/outlets.h"
#include "rules/tuning.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <iterator>

namespace duskhold {
namespace {

/// Far beyond any fight of the story. Without it a slip of the pen in a budget would hang the game.
constexpr std::size_t maxMonsters = 200;

constexpr int normalBackgrounds = 8;

} // namespace

// combatStartValue has two meanings: the template's number on one route, the level cap on the
// other. combatEndValue is read only for generated fights, as the budget.
FightPlan EncounterBuilder::plan(const CombatHandOff& handOff) {
    if (handOff.combatStartValue < 1)
        diagnostics_.printAndPop("combat: !ERROR!: combatStartValue is NULL or <1: " +
                                 numberText(handOff.combatStartValue));
    else if (!handOff.combatStartType)
        diagnostics_.printAndPop("combat: !ERROR!: Unknown combatStartType: nil");
    else if (handOff.combatStartType == CombatStartType::Template)
        return startTemplateCombat(handOff.combatStartValue);
    else if (handOff.combatStartType == CombatStartType::Generated)
        return startGeneratedCombat(handOff.combatStartValue, handOff.combatEndValue);
    return {};
}

FightPlan EncounterBuilder::startTemplateCombat(double templateID) {
    const auto row = std::ranges::find(data_.combatTemplates, templateID, &CombatTemplate::TrackingID);
    if (row == data_.combatTemplates.end()) {
        diagnostics_.printAndPop(
            fmt::format("startTemplateCombat: !!!ERROR!!!: No match found in template list for template#{}!",
                        numberText(templateID)));
        return {};
    }
    // A monster that the catalogue lacks adds none; the data loader has named it.
    std::vector<std::pair<const TemplateMonster*, const Monster*>> known;
    // Entry and monster stay paired because the entry has the starting place and the catalogue has
    // the monster itself.
    for (const TemplateMonster& entry : row->CombatTemplateHasMonster)
        if (const Monster* monster = findMonster(data_.monsters, entry.MonsterID))
            known.emplace_back(&entry, monster);
    if (known.empty()) {
        diagnostics_.printAndPop(
            fmt::format("startTemplateCombat: !!!ERROR!!!: Matched template #{} has no monsters!", row->TrackingID));
        // Unlike the other refusals, this one still names the template.
        return {.currentTemplate = &*row};
    }
    // The data loader leaves such rows out; a fight that could not be won or lost is refused whole.
    std::vector<std::string> faults = templateFaults(*row);
    // Gathers the faults of the template and all its monsters first, so that one message tells
    // everything there is to mend.
    for (const auto& [entry, monster] : known)
        std::ranges::move(monsterFaults(*monster), std::back_inserter(faults));
    if (!faults.empty()) {
        diagnostics_.printAndPop(fmt::format("startTemplateCombat: !!!ERROR!!!: Template #{} cannot be fought: {}",
                                             row->TrackingID, fmt::join(faults, "; ")));
        return {};
    }

    FightPlan plan{
        .currentTemplate = &*row, .templateBackground = row->CombatBackground, .templateMusic = row->CombatMusic};
    for (const auto& [entry, monster] : known) {
        SpawnOrder order{monster, entry->StartDistance};
        // StartX is a percentage of the visible width: 25 in a view 1280 wide that begins at 0
        // gives 320. Without it the order keeps its default.
        if (entry->StartX)
            order.startX = *entry->StartX / 100 * arena_.visible.width + arena_.visible.x;
        plan.listOfMonsters.push_back(order);
    }
    return plan;
}

FightPlan EncounterBuilder::startGeneratedCombat(double levelCap, double budget) {
    if (budget < minimumBudget || levelCap < minimumLevelCap) {
        diagnostics_.print(fmt::format(
            "startGeneratedCombat: WARNING: raising budget {} or level cap {} to its minimum", budget, levelCap));
        budget = std::max(budget, minimumBudget);
        levelCap = std::max(levelCap, minimumLevelCap);
    }
    // Chosen with the raised values, so this must follow the correction above.
    std::vector<const Monster*> candidates = candidatesFor(levelCap, budget);
    if (candidates.empty())
        return {};

    FightPlan plan;
    // Holds the budget by reference, so each monster enlisted lowers what the loop below has left.
    const auto enlist = [&](const Monster* monster) {
        budget -= costOf(*monster);
        plan.listOfMonsters.push_back({monster});
    };
    // The catalogue runs from weak to strong, so every fight is led by the worst that it can afford.
    enlist(candidates.back());
    // Each turn either spends a cost above 0 or strikes a candidate out, so the loop ends.
    // Striking out is final because the budget only falls. With costs 3 and 5 and a budget of 10,
    // the 5 leads; if a 3 is drawn next, the 2 left over buys neither.
    while (budget >= minimumBudget && !candidates.empty()) {
        // Tested before the draw, so the leader counts towards the limit and the list never passes
        // it.
        if (plan.listOfMonsters.size() == maxMonsters) {
            diagnostics_.print("startGeneratedCombat: WARNING: the field is full, leaving the rest of the budget");
            break;
        }
        const Monster* drawn = random_.pick(candidates);
        if (costOf(*drawn) <= budget)
            enlist(drawn);
        else
            std::erase(candidates, drawn);
    }
    return plan;
}

// Without a name in the plan each call draws afresh, so a second call may give another picture and
// also moves the random stream on. Call it once a fight and keep the result.
std::string EncounterBuilder::chooseBackground(const FightPlan& plan) {
    const std::string& name = plan.templateBackground;
    if (name.empty())
        return fmt::format("image_background_combat_normal_{}.jpg", random_.between(1, normalBackgrounds));
    // These short names are expanded, "boss2" to "image_background_combat_boss2.jpg"; others are
    // returned unchanged.
    if (name == "boss" || name == "boss2" || name == "finalboss")
        return fmt::format("image_background_combat_{}.jpg", name);
    return name;
}

// Keeps the catalogue's order, which the choice of the leader relies on.
std::vector<const Monster*> EncounterBuilder::candidatesFor(double levelCap, double budget) {
    std::vector<const Monster*> candidates;
    for (const Monster& monster : data_.monsters) {
        // Monsters that are too hard, too dear or faulty are passed over silently.
        if (monster.DifficultyLevel > levelCap || costOf(monster) > budget || !monsterFaults(monster).empty())
            continue;
        if (costOf(monster) > 0)
            candidates.push_back(&monster);
        else // A monster that costs nothing would never use the budget up.
            diagnostics_.printAndPop(fmt::format(
                "startGeneratedCombat: !!!ERROR!!!: Monster #{} needs a DifficultyRating above 0!", monster.MonsterID));
    }
    return candidates;
}

} // namespace duskhold
