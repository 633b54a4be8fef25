#pragma once

// The words of a change that the game knows, with their stored spelling. A change item that is none of them, nor a
// skill or a skill's cap, is the name of a flag.

#include "rules/session/skills.h"

#include <optional>
#include <string_view>

namespace duskhold {

enum class ChangeWord {
    // Quantities: the amount is added to a number of the session.
    DaysLeft,
    Days,
    DaysFake,
    Supplies,
    MentalHealth,
    PhysicalHealth,
    ExplosivesMinor,
    ExplosivesMajor,
    Bombs,
    MaxSupplies,
    MaxPhysical,
    MaxMental,
    // Actions.
    ByTemplate,
    ByDifficulty,
    PlaySound,
    EndGame,
    // Reserved: a change stores them as flags, but a new session does not hold them.
    Sharpshooter,
    Enlightened,
    Brawler,
};

std::optional<ChangeWord> changeWordNamed(std::string_view word);

/// The skill whose cap a word such as "maxMelee" changes.
std::optional<Skill> skillCappedBy(std::string_view word);

/// Whether a change item adds its amount to a number of the session.
bool isQuantityWord(std::string_view item);

/// Whether a change item adds no flag to a new session.
bool isChangeWord(std::string_view item);

} // namespace duskhold
