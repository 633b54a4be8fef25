#pragma once

// The words of a condition that the game knows, each with its stored spelling. The data loader parses them once, so
// that a misspelt word is reported when the files are read and not each time an event is looked at.

#include "rules/session/skills.h"

#include <optional>
#include <string_view>
#include <variant>

namespace duskhold {

/// `CTyp`.
enum class ConditionKind { HasMinimum, PassesCombat, CheckEvent, ChallengeSkill, PlaySound };

/// What a "HasMinimum" may test besides the nine skills.
enum class Minimum {
    DaysLeft,
    DaysPlayed,
    Supplies,
    PhysicalHealth,
    MentalHealth,
    ExplosivesMinor,
    ExplosivesMajor,
    Bombs
};

/// The `CItm` of a "PassesCombat", and the change words of the same spelling.
enum class FightKind { ByTemplate, ByDifficulty };

/// The `CItm` of a "HasMinimum".
using MinimumItem = std::variant<Minimum, Skill>;

std::optional<ConditionKind> conditionKindNamed(std::string_view word);
std::optional<Minimum> minimumNamed(std::string_view word);
std::optional<FightKind> fightKindNamed(std::string_view word);
std::optional<MinimumItem> minimumItemNamed(std::string_view word);

/// Why a condition's kind or item is not one that the game knows; nothing when both are, or when the item is free
/// (a flag, a sound). A part left out is the checker's to report.
std::optional<std::string> conditionWordFault(std::string_view kind, std::string_view item);

} // namespace duskhold
