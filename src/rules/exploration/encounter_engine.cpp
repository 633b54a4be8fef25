/*
 * Carries a choice from its conditions to its changes and returns the outcome, or nothing if a
 * fight interrupts it. Conditions and changes are walked by index, and the place at which a fight
 * began is saved in combatSavedTrigger_. Once the fight is over, resume reads its result from the
 * hand-off and continues from that place.
 */
#include "rules/exploration/encounter_engine.h"

#include "rules/outlets.h"
#include "rules/rules.h"

#include <limits>
#include <utility>

namespace duskhold {

EncounterEngine::EncounterEngine(Rules& rules, std::function<void()> playFailSound)
    : rules_(rules), playFailSound_(std::move(playFailSound)) {}

std::vector<const EventOption*> EncounterEngine::offerOptions(const Event& event) {
    std::vector<const EventOption*> visible;
    for (const EventOption* option : rules_.data.optionsOf(event))
        if (rules_.checker.passesViewConditions(option->ConditionToView))
            visible.push_back(option);
    // Comes after the options are tested, so a condition that asks about SEView still sees the
    // value from before.
    rules_.changer.makeChange({event.SEView, true});
    return visible;
}

std::optional<Outcome> EncounterEngine::runAutoEvent(Choice choice) {
    return checkConditionsToSucceed({choice});
}

std::optional<Outcome> EncounterEngine::resume() {
    // Cleared first, as applyChanges takes a set inCombat after a change for a new fight.
    rules_.handOff.inCombat = false;
    if (!combatSavedTrigger_)
        return std::nullopt;

    // Emptied before going on, because the next step may save a place of its own.
    const auto [choice, stage, index] = *std::exchange(combatSavedTrigger_, std::nullopt);
    const bool lost = rules_.handOff.combatEndType == CombatEndType::Lose;

    // A fight among the changes cannot turn the outcome, but losing it forfeits the changes after it.
    constexpr std::size_t pastTheLast = std::numeric_limits<std::size_t>::max();
    // With four changes and a fight at index 1, a win goes on at index 2; a loss skips the rest
    // but still returns an outcome.
    if (stage != Stage::Conditions)
        return applyChanges({choice, stage, lost ? pastTheLast : index + 1});

    if (lost) {
        rules_.messages.printMessage("Combat check FAILED", NoticeColor::Red);
        return applyChanges({choice, Stage::FailureChanges});
    }
    rules_.messages.printMessage("Combat check PASSED", NoticeColor::Green);
    return checkConditionsToSucceed({choice, stage, index + 1});
}

std::optional<Outcome> EncounterEngine::checkConditionsToSucceed(Place from) {
    const ConditionList& conditions = from.choice.record().ConditionToSucceed;
    for (Place place = from; place.index < conditions.size(); ++place.index) {
        switch (rules_.checker.checkEventCondition(conditions[place.index], CheckType::Success)) {
        case CheckResult::Passed: break;
        case CheckResult::Failed: return applyChanges({from.choice, Stage::FailureChanges});
        case CheckResult::Combat: combatSavedTrigger_ = place; return std::nullopt;
        }
    }
    // Reached when no condition is left to test, so an empty list succeeds.
    return applyChanges({from.choice, Stage::SuccessChanges});
}

std::optional<Outcome> EncounterEngine::applyChanges(Place from) {
    const Choice& choice = from.choice;
    const bool succeeded = from.stage == Stage::SuccessChanges;
    if (!succeeded)
        playFailSound_();

    const ChangeList& changes = succeeded ? choice.record().ChangeOnSuccess : choice.record().ChangeOnFailure;
    for (Place place = from; place.index < changes.size(); ++place.index) {
        rules_.changer.makeChange(changes[place.index]);
        if (rules_.handOff.inCombat) {
            combatSavedTrigger_ = place;
            return std::nullopt;
        }
    }

    // Icons and quest step are taken before the event is marked as seen, so that change is not
    // among them. For an option, offerOptions does the marking.
    Outcome outcome{choice, succeeded, rules_.changer.getIconBuffer(), rules_.changer.madeQuestStep()};
    if (!choice.option)
        rules_.changer.makeChange({choice.event->SEView, true});
    return outcome;
}

} // namespace duskhold
