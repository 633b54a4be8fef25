#pragma once

#include "base/random.h"
#include "combat/fight.h"
#include "rules/data/records.h"
#include "rules/session.h"
#include "support/recording_outlets.h"

#include <gmock/gmock.h>

namespace duskhold {

/// A fight without a screen, on a 16:9 field.
class FightTest : public testing::Test {
protected:
    /// A zombie of speed 4 that bites for 5, nearly always, and is hard to kill.
    static Monster zombie() { return {1, "Walker", Brain::Zombie, 5000, 5000, 4, 4, 5, 5, 100}; }

    CombatMonster& spawn(double distance, Monster row = zombie(), double x = 640) {
        createMonsters(fight, std::array{SpawnOrder{&rows.emplace_back(std::move(row)), distance, x}});
        return fight.allMonsters.back();
    }

    SessionRecord session;
    Random random{7};
    RecordingOutlets outlets;
    Fight fight{session, random, outlets};
    std::deque<Monster> rows;
    Millis now = 1s;
};

} // namespace duskhold
