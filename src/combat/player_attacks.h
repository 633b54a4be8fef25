#pragma once

#include "combat/calculator.h"
#include "combat/fight.h"

namespace duskhold {

enum class AttackKind {
    Refused, ///< The survivor is dead or still locked out, or the target is no longer alive.
    OutOfRange,
    Swing,
    EmptyGun,
    Shot,
    ReloadShot, ///< The last of a magazine; it can hit like any other.
};

struct AttackReport {
    AttackKind kind = AttackKind::Refused;
    AttackRoll roll;
    bool killed = false;
};

/// Makes the monster `lastTarget`. True when it was not this type of target before.
bool selectTarget(Fight& fight, CombatMonster& monster, TargetType type);

/// Shoots or swings at `lastTarget`, as its `targetType` says.
AttackReport doAttack(Fight& fight, Millis now);

} // namespace duskhold
