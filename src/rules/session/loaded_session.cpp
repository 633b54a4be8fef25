#include "rules/session/loaded_session.h"

#include "rules/session/session_fields.h"
#include "rules/tuning.h"

#include <algorithm>
#include <type_traits>

namespace duskhold {
namespace {

void clampInto(double& value, double lowest, double highest) {
    value = std::clamp(value, lowest, highest);
}

void settleNumbers(SessionRecord& session) {
    clampInto(session.scoreMod, 0.6, 1); // Free Roam's factor to Normal's.
    // The change word "daysLeft" and the testers' presets take days below 0, which then read as none left.
    clampInto(session.daysLeft, -largestDayCount, largestDayCount);
    clampInto(session.daysPlayed, 0, largestDayCount);
    clampInto(session.meleeCount, 0, gainCombatSkillsAfterThisManySuccesses);
    clampInto(session.rangedCount, 0, gainCombatSkillsAfterThisManySuccesses);
    clampInto(session.explosivesMinor, 0, maxExplosives);
    clampInto(session.explosivesMajor, 0, maxExplosives);
    for (auto& [key, percent] : session.locations)
        clampInto(percent, 0, 100);

    // Not to the caps: a preset lifts supplies and skills past them, and a reload must not take that back.
    Survivor& survivor = session.survivor;
    visitMaxes(survivor.maxes, [](const std::string&, double& cap) { clampInto(cap, -largestCap, largestCap); });
    clampInto(session.supplies, 0, largestCount);
    clampInto(survivor.physicalHealth, 0, largestCount);
    clampInto(survivor.mentalHealth, 0, largestCount);
    for (const SkillInfo& info : skillTable)
        clampInto(survivor.skills[info.skill], 0, largestCount);

    visitStats(session.stats, [](const std::string& name, auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, double>) {
            if (name == "highScore")
                clampInto(field, -largestCount, largestCount); // A score may be below 0.
            else if (name != "endingID")                       // The slot screen reports an ending it does not know.
                clampInto(field, 0, largestCount);
        }
    });
}

} // namespace

void settleLoadedSession(SessionRecord& session, const SessionLayout& layout) {
    for (const std::string& flag : layout.flags)
        if (!session.events.contains(flag))
            session.events.set(flag, false);
    settleNumbers(session);
}

} // namespace duskhold
