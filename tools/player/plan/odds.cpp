/*
 * Tells which places, events and choices are open to the survivor and how a choice is likely to
 * turn out. The atlas supplies the candidates and chanceOf judges each condition against the
 * session: the filters ask for a chance of exactly 1, while of multiplies the chances and hands
 * fights to the forecast. Only the forecast's cache changes, so answers follow the session as it
 * moves.
 */
#include "player/plan/odds.h"

#include "base/number.h"
#include "rules/checker.h"
#include "rules/exploration/places.h"
#include "rules/tuning.h"

#include <algorithm>
#include <cmath>

namespace duskhold::player {
namespace {

/// A fight's wounds scatter by about a third around their forecast.
double chanceToOutlast(double wounds, double health) {
    // Equal wounds and health give 0.5; 30 wounds against 40 health give 0.5 + 10 / 25 = 0.9. The
    // 4 keeps the divisor above zero when no wounds are expected, and the clamp leaves even a
    // hopeless fight a chance of 0.02.
    return std::clamp(0.5 + (health - wounds) / (0.7 * wounds + 4), 0.02, 1.0);
}

} // namespace

bool Odds::canVisit(const Location& location) const {
    return session_.events.isSet(location.Found) && gateTo(session_, location) == Gate::Open;
}

std::vector<const Event*> Odds::openEvents(const Location& location) const {
    // Whether the critical event can be viewed is not asked here, so one that is still hidden
    // closes the other events too, and the list may be empty.
    const bool criticalOnly = hasCriticalEventsLeft(location);
    std::vector<const Event*> open;
    for (const Event* event : atlas_.eventsAt(location))
        if (event->IsU && (event->IsS || !criticalOnly) && !session_.events.isSet(event->SEDone) &&
            allHold(event->ConditionToView))
            open.push_back(event);
    return open;
}

std::vector<const Event*> Odds::wanderPool(const Location& location) const {
    std::vector<const Event*> pool;
    if (!hasCriticalEventsLeft(location))
        for (const Event* event : atlas_.eventsAt(location))
            if (!event->IsU && allHold(event->ConditionToView))
                pool.push_back(event);
    return pool;
}

std::vector<Choice> Odds::offered(const Event& event) const {
    std::vector<Choice> choices;
    // A choice without an option is the event itself, and it is offered without a test: the
    // event's own conditions are checked by openEvents and wanderPool.
    for (const Choice& choice : atlas_.choicesOf(event))
        if (!choice.option || allHold(choice.option->ConditionToView))
            choices.push_back(choice);
    return choices;
}

Prospect Odds::of(const Choice& choice) {
    Prospect prospect;
    // Conditions are taken in order, and a fight weighs only as much as the chance of getting to
    // it. After a challenge at 0.5, a fight forecast at 30 wounds against 40 health adds 15 wounds
    // and 0.05 for a loss, and leaves a chance of 0.45. Each fight is judged at the present
    // health, without the wounds of earlier ones.
    for (const ConditionRecord& condition : choice.record().ConditionToSucceed) {
        if (condition.CTyp != "PassesCombat") {
            // Once the chance is 0, later fights are skipped, which spares their rehearsals.
            prospect.chance *= chanceOf(condition);
        } else if (prospect.chance > 0) {
            const double health = session_.survivor.physicalHealth;
            const double wounds = fights_.wounds(condition.CItm, condition.CVal, choice.event->LID);
            const double win = chanceToOutlast(wounds, health);
            prospect.wounds += prospect.chance * std::min(wounds, health);
            // Must precede the next line, which turns the chance of reaching the fight into that
            // of having won it.
            prospect.fightLost += prospect.chance * (1 - win);
            prospect.chance *= win;
        }
    }
    return prospect;
}

double Odds::shortfall(const ConditionRecord& condition) const {
    return parseNumber(condition.CVal).value() - amountOf(condition.CItm);
}

bool Odds::hasCriticalEventsLeft(const Location& location) const {
    return std::ranges::any_of(atlas_.eventsAt(location), [this](const Event* event) {
        return event->IsU && event->IsS && !session_.events.isSet(event->SEDone);
    });
}

bool Odds::allHold(const ConditionList& conditions) const {
    // Yes-or-no conditions give exactly 0 or 1, so the comparison is exact. A skill challenge
    // holds only when it is certain.
    return std::ranges::all_of(conditions, [this](const auto& condition) { return chanceOf(condition) == 1; });
}

double Odds::chanceOf(const ConditionRecord& condition) const {
    // Any value other than "true" asks for the flag to be unset.
    if (condition.CTyp == "CheckEvent")
        return session_.events.isSet(condition.CItm) == (condition.CVal == "true");
    if (condition.CTyp == "HasMinimum")
        return shortfall(condition) <= 0;
    // challengeChance takes the surplus over par, hence the sign, and its percentage becomes a
    // share.
    if (condition.CTyp == "ChallengeSkill")
        return challengeChance(-shortfall(condition)) / 100;
    // Other kinds bar nothing. That includes PassesCombat, which only of looks into.
    return 1;
}

/// In the units in which conditions ask for it.
double Odds::amountOf(const std::string& item) const {
    if (const auto skill = skillNamed(item))
        return session_.survivor.skills[*skill] + skillItemBonuses(session_, *skill);

    // The larger stock, not the sum: 2 minor and 3 major count as 3.
    const double bombs = std::max(session_.explosivesMinor, session_.explosivesMajor);
    const std::pair<std::string_view, double> amounts[]{
        {"supplies", std::floor(session_.supplies) / supplyLossMultiplier},
        {"physicalHealth", session_.survivor.physicalHealth},
        {"mentalHealth", session_.survivor.mentalHealth},
        {"daysPlayed", session_.daysPlayed},
        {"daysLeft", session_.daysLeft},
        {"explosivesMinor", session_.explosivesMinor},
        {"explosivesMajor", session_.explosivesMajor},
        {"bomb", bombs},
        {"bombs", bombs},
    };
    for (const auto& [word, amount] : amounts)
        if (word == item)
            return amount;
    // An unknown item counts as none, so a minimum above zero for it is never met.
    return 0;
}

} // namespace duskhold::player
