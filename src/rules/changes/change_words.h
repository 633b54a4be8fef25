#pragma once

// What the item of a change is. The item is parsed once, when the change is read or made, and the changer acts on what
// it found: a quantity, a skill, a cap, an action, or else a flag of that name.

#include "rules/session/skills.h"

#include <string_view>
#include <variant>

namespace duskhold {

/// A number of the session that the amount is added to.
enum class Quantity {
    DaysLeft,
    Days,
    DaysFake, ///< Only shows the amount.
    Supplies,
    MentalHealth,
    PhysicalHealth,
    ExplosivesMinor,
    ExplosivesMajor,
    Bombs, ///< C4 if there is enough, else TNT.
};

/// Supplies, health and psyche: the quantities whose cap a change can move.
enum class Resource { Supplies, PhysicalHealth, MentalHealth };

/// "maxMelee" or "maxSupplies": the amount moves the cap, and what stands above it is pulled down.
struct Cap {
    std::variant<Skill, Resource> of;
    friend bool operator==(const Cap&, const Cap&) = default;
};

/// A change that leaves the numbers alone and does something.
enum class Action { ByTemplate, ByDifficulty, PlaySound, EndGame };

/// Any other item is a flag, and the amount its value.
struct FlagChange {
    /// "sharpshooter", "enlightened" and "brawler" are stored like any flag, but a new session does not hold them.
    bool reserved = false;
    friend bool operator==(const FlagChange&, const FlagChange&) = default;
};

using ChangeTarget = std::variant<FlagChange, Quantity, Skill, Cap, Action>;

ChangeTarget changeTargetOf(std::string_view item);

/// Whether the amount must be a number.
inline bool isNumeric(const ChangeTarget& target) {
    return !std::holds_alternative<FlagChange>(target) && !std::holds_alternative<Action>(target);
}

/// Whether a new session holds the flag that the change sets.
inline bool isSessionFlag(const ChangeTarget& target) {
    const auto* flag = std::get_if<FlagChange>(&target);
    return flag && !flag->reserved;
}

} // namespace duskhold
