/*
 * Gathers into one flat list the flags that separate tables and rules rely on, each paired with a
 * phrase saying what relies on it. The validator puts that phrase into its message when the data
 * lacks the flag. Repeats stay in, so that each user of a flag is named.
 */
#include "rules/named_flags.h"

#include "rules/changes/discoveries.h"
#include "rules/ending/quest_chains.h"
#include "rules/flag_names.h"
#include "rules/presets/preset_flags.h"
#include "rules/session/skills.h"

namespace duskhold {

namespace {

struct LooseFlag {
    // Both are views, so the text must last; namedBy is passed on as a view, while the flag is
    // copied into a string.
    std::string_view flag;
    std::string_view namedBy;
};

/// Flags that a rule reads on its own, outside the tables below. Those that the code sets itself are not among them.
constexpr LooseFlag looseFlags[]{
    {flag::canViewRest, "the home's doors"},
    {flag::canViewTraining, "the home's doors"},
    {flag::canViewGear, "the home's doors"},
    {flag::canViewStatus, "the home's doors"},
    {flag::foundBed, "the score"},
    {flag::foundBicycle, "the city map's vehicles"},
    {flag::foundMotorcycle, "the city map's vehicles"},
    {flag::foundC4, "the weapon bar"},
    {flag::foundTNT, "the weapon bar"},
};

} // namespace

std::vector<NamedFlag> flagsNamedByCode() {
    std::vector<NamedFlag> named;
    for (const auto& [flag, namedBy] : looseFlags)
        named.push_back({std::string(flag), namedBy});
    using enum DiscoveryKind;
    for (const DiscoveryKind kind : {Location, Gear, Weapon, Training, HomeImprovement})
        for (const Discovery& discovery : discoveriesOf(kind))
            named.push_back({std::string(discovery.flag), "the discoveries"});
    // Empty gear entries are left out: the layout never holds an empty name, so each would
    // otherwise become a finding about a nameless flag.
    for (const SkillInfo& info : skillTable)
        for (const std::string_view gear : info.gear)
            if (!gear.empty())
                named.push_back({std::string(gear), "the skills' gear"});
    for (const QuestChain& chain : endingTable())
        for (const std::string_view flag : chain.flags)
            named.push_back({std::string(flag), "the quest chains"});
    // The first entry spells out std::pair because the list's type is deduced from it; three bare
    // braces would not compile.
    for (const auto& [flags, preset] : {std::pair{skippedGameFlags(), "Skip the early game"},
                                        {earlyGameFlags(), "the early-game preset"},
                                        {midGameFlags(), "the mid-game preset"}})
        for (const std::string& flag : flags)
            named.push_back({flag, preset});
    return named;
}

} // namespace duskhold
