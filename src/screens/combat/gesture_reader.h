#pragma once

#include "combat/monster.h"
#include "engine/input/touch.h"

namespace duskhold {

/// Tells shots from swings. No monster holds on to a touch, so it is shown each phase with whichever monster is under
/// the finger at that moment. A touch that has moved more than six times, or a long way, is a swing; any other is a
/// shot. It strikes the monster it ends on, or else the closest that it has met.
class GestureReader {
public:
    struct Attack {
        CombatMonster* target;
        TargetType type;
    };

    /// `monster` is null over open ground. Gives the attack, if any, when the touch is over.
    std::optional<Attack> read(const Touch& touch, CombatMonster* monster);

private:
    struct Stroke {
        int swipeMoveCount = 0;
        double reach = 0; ///< The farthest it has been from its start.
        CombatMonster* closestMet = nullptr;
    };

    /// Nothing while the finger is up, or when it came down off the field, as on a locked explosive.
    std::optional<Stroke> stroke_;
};

} // namespace duskhold
