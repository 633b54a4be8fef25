#pragma once

#include "combat/arena.h"
#include "combat/monster.h"
#include "rules/combat_hand_off.h"

#include <array>
#include <deque>
#include <span>
#include <vector>

namespace duskhold {

class Changer;
class Diagnostics;
struct SessionRecord;

/// The state of one fight. It knows no window and no clock: the engine step, the player's attacks and the explosives
/// work on it, are told the time, and return a report of what happened for the screen to show.
struct Fight {
    SessionRecord& session;
    Random& random;
    Diagnostics& diagnostics;
    Arena arena;

    /// A sandbox fight goes on when no monster is left.
    bool isSandbox = false;

    /// Every monster spawned, the dead included. A deque, so that monsters keep their addresses.
    std::deque<CombatMonster> allMonsters;

    /// Those still on the field; closest first.
    std::vector<CombatMonster*> monsterGroups;

    int spawnCount = 0;
    CombatMonster* lastTarget = nullptr;
    Millis cooldownUntil{};
    std::array<int, 3> shotsSinceReload{}; ///< By gun.
    int pendingFirearmsPoints = 0;
    int pendingMeleePoints = 0;
    bool playerDead = false;
    bool engineStop = false;

    /// While it is, the player can neither attack nor throw.
    bool isLocked(Millis now) const { return now < cooldownUntil; }
};

void createMonsters(Fight& fight, std::span<const SpawnOrder> listOfMonsters);
void sortMonstersByDepth(Fight& fight);

/// Loses the fight. False when its end had already begun, either way.
bool killPlayer(Fight& fight);

/// Settles a fight that has stopped: the skill points it earned and what it cost the survivor.
CombatEndType endCombat(Fight& fight, Changer& changer);

} // namespace duskhold
