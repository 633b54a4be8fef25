// The part of the changer that deals in whole lists: a day of rest or training is paid in full or not at all.

#include "rules/changes/changer.h"
#include "rules/session.h"

#include <algorithm>

namespace duskhold {

namespace {

constexpr std::string_view txtNotEnoughDays =
    "Time is running out and you do not have enough days left to be able to do this.";
constexpr std::string_view txtNotEnoughSupplies =
    "You'll run out supplies before you can finish this.  Time to find more supplies, or find something else to do.";
constexpr std::string_view txtNotEnoughPhysicalHealth =
    "In your state, doing this would probably kill you.  Better get some rest or find something less dangerous to do.";

struct Shortage {
    std::string_view text;
    bool major;
};

// Weighs one record against the session as it stands, not against a running total over the list. A
// change that is not a number counts as 0. Landing exactly on 0 is affordable: with 2 days left,
// -2 passes and -3 does not.
std::optional<Shortage> shortageFor(const ChangeRecord& record, const SessionRecord& session) {
    const double amount = record.change.number().value_or(0);
    if (record.target == ChangeTarget(Quantity::Days) && session.daysLeft + amount < 0)
        return Shortage{txtNotEnoughDays, true};
    // Compared after scaling, as changeSupplies will take them: -1 costs 2, so a single supply is
    // too few.
    if (record.target == ChangeTarget(Quantity::Supplies) && session.supplies + scaledSupplies(amount) < 0)
        return Shortage{txtNotEnoughSupplies, false};
    if (record.target == ChangeTarget(Quantity::PhysicalHealth) && session.survivor.physicalHealth + amount < 0)
        return Shortage{txtNotEnoughPhysicalHealth, true};
    return std::nullopt;
}

} // namespace

bool Changer::attemptChanges(const ChangeList& changes, FailOnValidation failOnValidation) {
    bool refused = false;
    if (failOnValidation != FailOnValidation::None) {
        for (const ChangeRecord& record : changes) {
            if (const auto shortage = shortageFor(record, session())) {
                // Written for each shortage found, so a minor one under Major leaves its text here
                // although the list goes ahead.
                responseMessage_.insert(0, std::string(shortage->text) + "\n");
                refused |= shortage->major || failOnValidation == FailOnValidation::Any;
            }
        }
    }
    if (refused)
        return false;

    // Reached only once the whole list has been checked. A record that makeChange refuses does not
    // stop the later ones, nor does it alter the result.
    for (const ChangeRecord& record : changes)
        makeChange(record);
    return true;
}

ChangeList consolidateChanges(const std::vector<ChangeList>& lists) {
    ChangeList result;
    for (const ChangeList& list : lists) {
        for (const ChangeRecord& record : list) {
            const auto known = std::ranges::find(result, record.item, &ChangeRecord::item);
            if (known == result.end()) {
                result.push_back(record);
                continue;
            }
            // Amounts of -1 and -2 become one record of -3, which keeps the position and the
            // target of the first.
            const auto sum = known->change.number(), more = record.change.number();
            known->change = sum && more ? Value(*sum + *more) : record.change;
        }
    }
    return result;
}

} // namespace duskhold
