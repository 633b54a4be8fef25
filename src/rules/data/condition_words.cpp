/*
 * Turns the words of a condition into enum values and explains the words that cannot be turned.
 * Each table pairs spellings with values, and a lookup yields nothing for a word that its table
 * lacks. The fault check uses the same lookups as the parsing, so the two cannot disagree about
 * which words are known.
 */
#include "rules/data/condition_words.h"

#include "rules/data/spelling.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

constexpr Spelling<ConditionKind> conditionKinds[]{
    {"HasMinimum", ConditionKind::HasMinimum}, {"PassesCombat", ConditionKind::PassesCombat},
    {"CheckEvent", ConditionKind::CheckEvent}, {"ChallengeSkill", ConditionKind::ChallengeSkill},
    {"PlaySound", ConditionKind::PlaySound},
};

// Two spellings may share a value, as "bomb" and "bombs" do.
constexpr Spelling<Minimum> minimums[]{
    {"daysLeft", Minimum::DaysLeft},
    {"daysPlayed", Minimum::DaysPlayed},
    {"supplies", Minimum::Supplies},
    {"physicalHealth", Minimum::PhysicalHealth},
    {"mentalHealth", Minimum::MentalHealth},
    {"explosivesMinor", Minimum::ExplosivesMinor},
    {"explosivesMajor", Minimum::ExplosivesMajor},
    {"bomb", Minimum::Bombs},
    {"bombs", Minimum::Bombs},
};

constexpr Spelling<FightKind> fightKinds[]{{"ByTemplate", FightKind::ByTemplate},
                                           {"ByDifficulty", FightKind::ByDifficulty}};

} // namespace

std::optional<ConditionKind> conditionKindNamed(std::string_view word) {
    return wordSpelt(conditionKinds, word);
}

std::optional<Minimum> minimumNamed(std::string_view word) {
    return wordSpelt(minimums, word);
}

std::optional<FightKind> fightKindNamed(std::string_view word) {
    return wordSpelt(fightKinds, word);
}

// Minimums are tried before skills, so a word known to both would be read as a minimum.
std::optional<MinimumItem> minimumItemNamed(std::string_view word) {
    if (const auto minimum = minimumNamed(word))
        return *minimum;
    if (const auto skill = skillNamed(word))
        return *skill;
    return std::nullopt;
}

// The kind is judged first, since it decides which items are allowed. "supplies", for example,
// suits HasMinimum but is a fault for ChallengeSkill, which takes skills only.
std::optional<std::string> conditionWordFault(std::string_view kind, std::string_view item) {
    if (kind.empty())
        return std::nullopt;
    const auto known = conditionKindNamed(kind);
    if (!known)
        return fmt::format("CTyp is not a kind of condition: {}", kind);
    if (item.empty())
        return std::nullopt;
    switch (*known) {
    case ConditionKind::HasMinimum:
        if (!minimumItemNamed(item))
            return fmt::format("CItm is nothing that HasMinimum can test: {}", item);
        break;
    case ConditionKind::ChallengeSkill:
        if (!skillNamed(item))
            return fmt::format("CItm is not a skill: {}", item);
        break;
    case ConditionKind::PassesCombat:
        if (!fightKindNamed(item))
            return fmt::format("CItm is not ByTemplate or ByDifficulty: {}", item);
        break;
    case ConditionKind::CheckEvent:
    case ConditionKind::PlaySound: break;
    }
    return std::nullopt;
}

} // namespace duskhold
