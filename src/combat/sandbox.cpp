/*
 * Moves the monsters of a fight sideways at random, or removes them all, by changing the same
 * monsterGroups and allMonsters that the engine step works on.
 */
#include "combat/sandbox.h"

#include "rules/outlets.h"

namespace duskhold {

void randomizePositions(Fight& fight) {
    if (fight.monsterGroups.empty())
        fight.diagnostics.printAndPop(
            "randomizePositions: !!!ERROR!!!: randomizePositions: monsterGroups array is empty or nil! -> {}");

    const Box& visible = fight.arena.visible;
    for (CombatMonster* monster : fight.monsterGroups) {
        // In the outer thirds it stands on its outer corner, so that it reaches towards the middle.
        const double x = randomStartX(fight.arena, fight.random);
        // On a field 300 wide that starts at 0, an x of 60 is 0.2 across and becomes the picture's
        // left end, 150 its middle and 270 its right end.
        const double across = (x - visible.x) / visible.width;
        const double anchor = across < 1.0 / 3 ? 0 : across > 2.0 / 3 ? 1 : 0.5;
        monster->position.x = x - anchor * monster->stats.imgWidth * monster->scale;
    }
}

void debugKillAll(Fight& fight) {
    if (fight.monsterGroups.empty())
        fight.diagnostics.printAndPop("debugKillAll: !!!ERROR!!!: monsterGroups array is empty or nil! -> {}");
    // lastTarget and monsterGroups point into allMonsters, so they are emptied before the monsters
    // are destroyed.
    fight.lastTarget = nullptr;
    fight.monsterGroups.clear();
    fight.allMonsters.clear();
}

} // namespace duskhold
