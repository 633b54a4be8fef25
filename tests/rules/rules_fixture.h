#pragma once

#include "base/random.h"
#include "rules/rules.h"
#include "support/recording_outlets.h"

#include <gmock/gmock.h>

#include <ostream>

namespace duskhold {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(const ChangeIcon& icon, std::ostream* out) {
    *out << icon.label << ' ' << icon.amount << " (" << icon.picture << ')';
}

/// The rules with a new survivor, over as much content as a test needs.
struct RulesInPlay {
    explicit RulesInPlay(GameData data = {}) : rules(std::move(data), random, outlets) {}

    SessionRecord& session() { return *rules.sessionManager.session; }

    Random random{1};
    RecordingOutlets outlets;
    Rules rules;
};

/// One monster and one scripted fight against it, template 1: enough content for a rule to start a fight.
inline GameData oneFight() {
    GameData data;
    data.monsters.push_back(
        {.MonsterID = 1, .SpeedLow = 3, .SpeedHigh = 3, .DifficultyLevel = 1, .DifficultyRating = 8});
    data.combatTemplates.push_back({.TrackingID = 1, .CombatTemplateHasMonster = {{.MonsterID = 1}}});
    return data;
}

/// Something to do to a new survivor before a case of a table is tried.
using Arrange = void (*)(SessionRecord&);
inline constexpr Arrange asCreated = [](SessionRecord&) {};

} // namespace duskhold
