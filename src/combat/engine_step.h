#pragma once

#include "combat/fight.h"

namespace duskhold {

inline constexpr Millis engineStepTime = 100ms;

struct MonsterAttack {
    const CombatMonster* monster;
    bool hit;
};

struct StepReport {
    std::vector<MonsterAttack> attacks;
    std::optional<CombatEndType> end; ///< Set by the one step that stops the fight.
};

/// One step of the monsters: the dead leave, the distant walk, and those in range attack.
StepReport tickEngine(Fight& fight, Millis now);

} // namespace duskhold
