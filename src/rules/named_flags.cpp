#include "rules/named_flags.h"

#include "rules/changes/discoveries.h"
#include "rules/ending/quest_chains.h"
#include "rules/presets/preset_flags.h"
#include "rules/session/skills.h"

namespace duskhold {

namespace {

/// Flags that a rule reads on its own, outside the tables below.
constexpr NamedFlag looseFlags[]{
    {"foundBed", "the score"},
    {"foundBicycle", "the city map's vehicles"},
    {"foundMotorcycle", "the city map's vehicles"},
    {"foundC4", "the weapon bar"},
    {"foundTNT", "the weapon bar"},
};

} // namespace

std::vector<NamedFlag> flagsNamedByCode() {
    std::vector<NamedFlag> named(std::begin(looseFlags), std::end(looseFlags));
    using enum DiscoveryKind;
    for (const DiscoveryKind kind : {Location, Gear, Weapon, Training, HomeImprovement})
        for (const Discovery& discovery : discoveriesOf(kind))
            named.push_back({std::string(discovery.flag), "the discoveries"});
    for (const SkillInfo& info : skillTable)
        for (const std::string_view gear : info.gear)
            if (!gear.empty())
                named.push_back({std::string(gear), "the skills' gear"});
    for (const QuestChain& chain : endingTable())
        for (const std::string_view flag : chain.flags)
            named.push_back({std::string(flag), "the quest chains"});
    for (const auto& [flags, preset] : {std::pair{skippedGameFlags(), "Skip the early game"},
                                        {earlyGameFlags(), "the early-game preset"},
                                        {midGameFlags(), "the mid-game preset"}})
        for (const std::string& flag : flags)
            named.push_back({flag, preset});
    return named;
}

} // namespace duskhold
