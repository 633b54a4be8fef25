/*
 * Fills a fight with monsters, keeps them in order of depth, and settles the result.
 * createMonsters stores each monster in allMonsters and a pointer to it in monsterGroups, the list
 * that is sorted. killPlayer sets playerDead together with engineStop, and endCombat later reads
 * playerDead to tell a loss from a win.
 */
#include "combat/fight.h"

#include "rules/changes/changer.h"
#include "rules/outlets.h"
#include "rules/session.h"
#include "rules/tuning.h"

#include <fmt/core.h>

#include <functional>

namespace duskhold {

void createMonsters(Fight& fight, std::span<const SpawnOrder> listOfMonsters) {
    for (const SpawnOrder& order : listOfMonsters) {
        if (order.startX && (*order.startX < fight.arena.minStartX() || *order.startX > fight.arena.maxStartX()))
            fight.diagnostics.print(fmt::format("createMonsters: WARNING: startX {} is out of range", *order.startX));
        CombatMonster& monster =
            fight.allMonsters.emplace_back(spawnMonster(order, ++fight.spawnCount, fight.arena, fight.random));
        // The look is chosen before the monster joins the field, so it is compared with those
        // already there, earlier ones of this same list included.
        monster.look = chooseLook(monster, fight.monsterGroups, fight.random);
        fight.monsterGroups.push_back(&monster);
    }
    sortMonstersByDepth(fight);
}

// A larger scale is closer, hence the descending order. The sort is stable so that monsters at
// equal depth do not change places from step to step.
void sortMonstersByDepth(Fight& fight) {
    std::ranges::stable_sort(fight.monsterGroups, std::greater{}, &CombatMonster::scale);
}

bool killPlayer(Fight& fight) {
    if (fight.engineStop)
        return false;
    fight.playerDead = fight.engineStop = true;
    return true;
}

// To be called once for a fight: the pending points are not cleared, so a second call would award
// them again and take the psyche loss again.
CombatEndType endCombat(Fight& fight, Changer& changer) {
    if (fight.pendingFirearmsPoints > 0)
        changer.makeChange({"firearms", fight.pendingFirearmsPoints});
    if (fight.pendingMeleePoints > 0)
        changer.makeChange({"melee", fight.pendingMeleePoints});

    Survivor& survivor = fight.session.survivor;
    survivor.mentalHealth -= fight.playerDead ? psycheLossForFailedCombat : psycheLossForSuccessfulCombat;
    if (survivor.mentalHealth < 0)
        survivor.mentalHealth = 1;

    if (!fight.playerDead) {
        // A blast may have landed after the last monster fell.
        survivor.physicalHealth = std::max(survivor.physicalHealth, 1.0);
        return CombatEndType::Win;
    }
    ++fight.session.stats.defeated;
    survivor.physicalHealth = 1;
    return CombatEndType::Lose;
}

} // namespace duskhold
