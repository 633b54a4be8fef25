#pragma once

#include "combat/monster.h"
#include "engine/input/touch.h"

namespace duskhold {

/// Tells shots from swings. No monster holds on to a touch, so it is shown each phase with whichever monster is under
/// the finger at that moment: a touch that ends on a monster is a swing if it has moved over monsters more than six
/// times, and a shot otherwise.
class GestureReader {
public:
    struct Attack {
        CombatMonster* target;
        TargetType type;
    };

    /// `monster` is null over open ground. Gives the attack, if any, when the touch is over.
    std::optional<Attack> read(const Touch& touch, CombatMonster* monster);

private:
    /// The touch under way, on and off the monsters.
    struct Stroke {
        int moves = 0;
        CombatMonster* closestCrossed = nullptr;
    };

    int swipeMoveCount_ = 0;
    Stroke stroke_;
};

} // namespace duskhold
