#pragma once

#include "combat/fight.h"
#include "rules/session/weapons.h"

namespace duskhold {

inline constexpr Millis timeForExplosiveToArc = 900ms;

/// An explosive in the air.
struct Toss {
    Explosive explosive;
    Point aim;
    double scatter = 0; ///< The radius, in depth, of the ellipse in which it could have landed.
    Point landing;
};

struct BlastReport {
    struct Victim {
        const CombatMonster* monster;
        double damage;
    };

    std::vector<Victim> victims;
    double survivorDamage = 0;
    bool killedPlayer = false;
};

bool canThrow(const Fight& fight, Millis now);

/// Spends one of the selected explosive and decides where it lands. Nothing when the survivor cannot throw now.
std::optional<Toss> doItemToss(Fight& fight, Point aim, Millis now);

/// Harms whoever stands in the blast, the survivor too. Its kills do not count in `enemiesKilled`.
BlastReport performExplosivesAttack(Fight& fight, Explosive explosive, Point blast);

} // namespace duskhold
