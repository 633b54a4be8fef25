/*
 * Walks the loaded data in a fixed order and collects the flag names and location keys of a
 * session. Every flag passes through one FlagList, which drops empty and repeated names, so the
 * order of the calls decides the order of the result. The validator compares the flags named by
 * code with this same result, so a source left out here can turn up there as a finding.
 */
#include "rules/generator/session_layout.h"

#include "rules/changes/change_words.h"
#include "rules/data/game_data.h"
#include "rules/flag_names.h"
#include "rules/generator/validator.h"

#include <unordered_set>

namespace duskhold {

namespace {

/// Flag names, each once, in the order in which they were first met.
class FlagList {
public:
    explicit FlagList(const Log& log) : log_(log) {}

    void addFlag(const std::string& name) {
        if (name.empty())
            return;
        // The set tells whether the name is known; the vector keeps the order, which an unordered
        // set does not. Adding foundBed twice leaves one entry but logs two lines.
        const bool isNew = known_.insert(name).second;
        if (isNew)
            names_.push_back(name);
        if (log_)
            log_(isNew ? "SessionBuilder: New event found, adding: " + name
                       : "SessionBuilder: Event already exists, not adding: " + name);
    }

    void addFoundFlags(const auto& rows) {
        for (const auto& row : rows)
            addFlag(row.Found);
    }

    void addTestedFlags(const Encounter& encounter) {
        for (const ConditionList* list : {&encounter.ConditionToView, &encounter.ConditionToSucceed})
            for (const ConditionRecord& condition : *list)
                if (condition.kind == ConditionKind::CheckEvent)
                    addFlag(condition.CItm);
    }

    void addChangedFlags(const Encounter& encounter) {
        for (const ChangeList* list : {&encounter.ChangeOnSuccess, &encounter.ChangeOnFailure})
            for (const ChangeRecord& change : *list)
                if (isSessionFlag(change.target))
                    addFlag(change.item);
    }

    const std::vector<std::string>& names() const { return names_; }

private:
    // Held by reference, so the log must outlive the list.
    const Log& log_;
    std::vector<std::string> names_;
    std::unordered_set<std::string> known_;
};

} // namespace

SessionLayout deriveSessionLayout(const GameData& data, const Log& log) {
    FlagList flags(log);
    // Added by hand, so both are present, and first, even when no row names them.
    flags.addFlag(std::string(flag::canViewExplore));
    flags.addFlag(std::string(flag::canViewSave));
    flags.addFoundFlags(data.locations);
    flags.addFoundFlags(data.trainingOpportunities);
    flags.addFoundFlags(data.items);
    flags.addFoundFlags(data.homeImprovements);

    for (const Event& event : data.events) {
        flags.addFlag(event.SEDone);
        flags.addFlag(event.SEView);
        flags.addTestedFlags(event);
        flags.addChangedFlags(event);
        // If the event changes its own completion flag, its options' changes are not taken here
        // but in the loop over data.eventOptions below, which gives them a later place in the
        // order.
        if (!changesFlag(event, event.SEDone))
            for (const EventOption* option : data.optionsOf(event))
                flags.addChangedFlags(*option);
    }
    for (const EventOption& option : data.eventOptions) {
        flags.addTestedFlags(option);
        flags.addChangedFlags(option);
    }

    SessionLayout layout{.flags = flags.names()};
    for (const Location& location : data.locations)
        layout.locationKeys.push_back(location.Explored);
    return layout;
}

} // namespace duskhold
