/*
 * Turns the item name of a change into the typed target that the changer acts on. Fixed words are
 * tried first, then skill names, then "max" followed by a skill label. What matches none of these
 * becomes an ordinary flag, so the lookup never fails and a misspelt quantity is treated as a
 * flag.
 */
#include "rules/changes/change_words.h"

#include "rules/data/spelling.h"

namespace duskhold {

namespace {

// Resource caps need entries of their own, since the "max" rule below knows only skills.
constexpr Spelling<ChangeTarget> changeWords[]{
    {"daysLeft", Quantity::DaysLeft},
    {"days", Quantity::Days},
    {"daysFake", Quantity::DaysFake},
    {"supplies", Quantity::Supplies},
    {"mentalHealth", Quantity::MentalHealth},
    {"physicalHealth", Quantity::PhysicalHealth},
    {"explosivesMinor", Quantity::ExplosivesMinor},
    {"explosivesMajor", Quantity::ExplosivesMajor},
    {"bomb", Quantity::Bombs},
    {"bombs", Quantity::Bombs},
    {"maxSupplies", Cap{Resource::Supplies}},
    {"maxPhysical", Cap{Resource::PhysicalHealth}},
    {"maxMental", Cap{Resource::MentalHealth}},
    {"ByTemplate", Action::ByTemplate},
    {"ByDifficulty", Action::ByDifficulty},
    {"PlaySound", Action::PlaySound},
    {"EndGame", Action::EndGame},
    {"sharpshooter", FlagChange{.reserved = true}},
    {"enlightened", FlagChange{.reserved = true}},
    {"brawler", FlagChange{.reserved = true}},
};

} // namespace

ChangeTarget changeTargetOf(std::string_view item) {
    if (const auto word = wordSpelt(changeWords, item))
        return *word;
    if (const auto skill = skillNamed(item))
        return *skill;
    constexpr std::string_view capPrefix = "max";
    // "maxMelee" loses its first three characters, and "Melee" must then equal a skill's label
    // exactly.
    if (item.starts_with(capPrefix))
        for (const SkillInfo& info : skillTable)
            if (item.substr(capPrefix.size()) == info.label)
                return Cap{info.skill};
    return FlagChange{};
}

} // namespace duskhold
