/*
 * Checks the loaded data and words what it finds as messages. validateEvents runs a Validator over
 * the events and then the options, with each check appending to one list; validateNamedFlags
 * instead compares the flags that the code names with a layout derived from the same data. A
 * finding carries where it is to be shown, and the caller does the showing. The layout code also
 * calls changesFlag, so a change to its meaning can alter the order of the flags there.
 */
#include "rules/generator/validator.h"

#include "rules/data/game_data.h"
#include "rules/generator/session_layout.h"
#include "rules/named_flags.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold {

namespace {

using enum Finding::Shown;

/// The messages about events and about options have different names for the parts of a condition.
struct ConditionPart {
    // A pointer to member, so that one loop can test all three texts and the caller can still pick
    // its own wording.
    std::string ConditionRecord::*field;
    std::string_view inEvent;
    std::string_view inOption;
};

constexpr ConditionPart conditionParts[]{
    {&ConditionRecord::CTyp, "TYPE", "CTyp"},
    {&ConditionRecord::CItm, "ITEM", "CItm"},
    {&ConditionRecord::CVal, "VALUE", "CVal"},
};

// Parts are tried in the table's order and the first empty one wins, so a condition lacking both
// CItm and CVal is reported for CItm alone.
const ConditionPart* firstMissingPart(const ConditionRecord& condition) {
    for (const ConditionPart& part : conditionParts)
        if ((condition.*part.field).empty())
            return &part;
    return nullptr;
}

std::string_view lastTwo(std::string_view text) {
    // Capping at the length keeps the unsigned subtraction from wrapping, which would make substr
    // throw. "completed12" gives "12", "completed7" gives "d7" and "7" stays "7".
    return text.substr(text.size() - std::min<std::size_t>(text.size(), 2));
}

class Validator {
public:
    explicit Validator(const GameData& data) : data_(data) {}

    std::vector<Finding> run() {
        int rowNumber = 0;
        for (const Event& event : data_.events)
            checkEvent(event, ++rowNumber);
        for (const EventOption& option : data_.eventOptions)
            checkOption(option);
        // Moves the list out, so a Validator serves for one run; validateEvents makes a new one
        // for each call.
        return std::move(findings_);
    }

private:
    void add(const std::string& message, Finding::Shown shown = InBoth) {
        findings_.push_back({"Validation error: " + message, shown});
    }

    void checkEvent(const Event& event, int rowNumber) {
        // Without an ID, the row's position, counted from 1 over all events, identifies the event,
        // and its other checks are skipped.
        if (event.EID == 0)
            return add(fmt::format("MISSING ENCOUNTER ID!: {}", rowNumber), InDialog);

        const std::string name = fmt::format("Encounter ID#{}", event.EID);
        const std::string tracked = fmt::format("{}, trackingID#{}", name, event.TID);
        if (event.SEDone.empty())
            add(name + " is missing EventCompleted flag!");
        if (event.SEView.empty())
            add(name + " is missing EventViewed flag!");
        // Both gaps are reported before leaving. Going on would compare empty names, and an event
        // criterion with an empty CItm would then count as a check of the event's own flag.
        if (event.SEDone.empty() || event.SEView.empty())
            return;
        checkFlagNames(event, name);

        int number = 0;
        for (const ConditionRecord& condition : event.ConditionToView) {
            const std::string position = fmt::format(", condition#{}", ++number);
            // An incomplete condition gets this one message and no further checks. Its number is
            // shown only when there are several: if the second of two lacks CItm, the text has
            // "condition#2" and "ITEM".
            if (const ConditionPart* part = firstMissingPart(condition))
                add(fmt::format("{}{}: missing VC {} (mandatory).", tracked,
                                event.ConditionToView.size() > 1 ? position : "", part->inEvent),
                    InDialog);
            else
                checkEventCondition(event, condition, name + position + ": VC");
        }
        number = 0;
        for (const ConditionRecord& condition : event.ConditionToSucceed)
            checkEventCondition(event, condition, fmt::format("{}, criteria#{}: SC", name, ++number));

        checkOutcomes(event, tracked);
        // Only an event with IsU set must have a way to change its own completion flag, either
        // itself or through one of its options.
        if (event.IsU && !canBeCompleted(event))
            add(name + ": Is never set to completed by itself! Completed flag: " + event.SEDone);
    }

    void checkFlagNames(const Event& event, const std::string& name) {
        // Only the endings are compared: completed7 and viewed7 both give "d7" and pass, while
        // completed12 and viewed13 give "12" and "13" and are reported.
        if (lastTwo(event.SEDone) != lastTwo(event.SEView))
            add(fmt::format("{} COMPLETED and VIEWED flag's are not similar! Was: {}\\{}", name, lastTwo(event.SEDone),
                            lastTwo(event.SEView)),
                InReport);
        // Nine and six are the lengths of the two expected words, so "complete12" is quoted as
        // "complete1".
        if (!event.SEDone.starts_with("completed"))
            add(name + " 'Completed' misspelled, was: " + event.SEDone.substr(0, 9), InReport);
        if (!event.SEView.starts_with("viewed"))
            add(name + " 'Viewed' misspelled, was: " + event.SEView.substr(0, 6), InReport);
    }

    void checkEventCondition(const Event& event, const ConditionRecord& condition, const std::string& subject) {
        if (condition.kind == ConditionKind::CheckEvent &&
            (condition.CItm == event.SEView || condition.CItm == event.SEDone))
            add(subject + " is checking for it's own Viewed/Completed flag!.");
        checkKind(condition, subject);
    }

    void checkKind(const ConditionRecord& condition, const std::string& subject) {
        if (!condition.kind)
            add(subject + " has unknown Type, was: " + condition.CTyp);
    }

    bool canBeCompleted(const Event& event) const {
        // A change on success or on failure counts, and a single option is enough.
        return changesFlag(event, event.SEDone) ||
               std::ranges::any_of(data_.optionsOf(event),
                                   [&](const EventOption* option) { return changesFlag(*option, event.SEDone); });
    }

    void checkOption(const EventOption& option) {
        const std::string name = fmt::format("Encounter ID#{}, EncounterOption ID#{}", option.EID, option.EOID);
        const std::string owned =
            fmt::format("EncounterOption ID#{}, which belongs to Encounter ID#{}", option.EOID, option.EID);

        int number = 0;
        for (const ConditionRecord& condition : option.ConditionToView) {
            const std::string position = fmt::format("Condition#{}, ", ++number);
            if (const ConditionPart* part = firstMissingPart(condition))
                add(fmt::format("VC>{} missing for {}{}.  This is mandatory.", part->inOption,
                                option.ConditionToView.size() > 1 ? position : "", owned));
            else
                checkKind(condition, fmt::format("{}, condition#{}: VC", name, number));
        }
        number = 0;
        for (const ConditionRecord& condition : option.ConditionToSucceed)
            checkKind(condition, fmt::format("{}, criteria#{}: SC", name, ++number));

        checkOutcomes(option, owned);
    }

    /// What can fail needs both texts; what cannot has no use for a failure.
    void checkOutcomes(const Encounter& encounter, const std::string& subject) {
        // The four tests stand alone, so an encounter that can fail but lacks both texts gets two
        // findings.
        const bool canFail = !encounter.ConditionToSucceed.empty();
        if (canFail && encounter.WDesc.empty())
            add(subject + ": missing WDesc (mandatory, as this has a SC).");
        if (canFail && encounter.FDesc.empty())
            add(subject + ": missing FDesc (mandatory, as this has a SC).");
        if (!canFail && !encounter.FDesc.empty())
            add(subject + ": had FDesc (but no SC that would ever fire it!).");
        if (!canFail && !encounter.ChangeOnFailure.empty())
            add(subject + ": has CoF(s), but no SC that could ever trigger them.");
    }

    const GameData& data_;
    std::vector<Finding> findings_;
};

} // namespace

std::vector<Finding> validateEvents(const GameData& data) {
    return Validator(data).run();
}

bool changesFlag(const Encounter& encounter, std::string_view flag) {
    return std::ranges::count(encounter.ChangeOnSuccess, flag, &ChangeRecord::item) > 0 ||
           std::ranges::count(encounter.ChangeOnFailure, flag, &ChangeRecord::item) > 0;
}

std::vector<Finding> validateNamedFlags(const GameData& data) {
    // No log is passed, so this second walk over the data adds no lines about flags.
    const SessionLayout layout = deriveSessionLayout(data);
    std::vector<Finding> findings;
    // A flag with several users gives a finding for each: were foundBed absent from the data, the
    // score and all three presets would each be named.
    for (const auto& [flag, namedBy] : flagsNamedByCode())
        // The day checker keeps this one itself, and a new session always holds it.
        if (flag != "knowDaysLeft" && std::ranges::count(layout.flags, flag) == 0)
            findings.push_back(
                {fmt::format("Validation error: {} names the flag {}, which no data file names.", namedBy, flag),
                 InReport});
    return findings;
}

} // namespace duskhold
