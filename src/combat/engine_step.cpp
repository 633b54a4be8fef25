#include "combat/engine_step.h"

#include "combat/calculator.h"
#include "rules/data/records.h"
#include "rules/outlets.h"
#include "rules/session.h"

#include <utility>

namespace duskhold {
namespace {

// The clock is a sum of frames, and rounding must not put an attack off by a whole step.
constexpr Millis clockSlack = 0.01ms;

void mobAttack(Fight& fight, CombatMonster& monster, Millis now, StepReport& report) {
    if (now + clockSlack < monster.nextAttack)
        return;
    const AttackRoll roll = performEnemyAttack(fight.session, monster.stats, fight.random);
    double& health = fight.session.survivor.physicalHealth;
    if (roll.hit())
        health -= roll.damage;
    report.attacks.push_back({&monster, roll.hit()});

    if (roll.hit() && health < 1 && killPlayer(fight))
        report.end = CombatEndType::Lose;
    monster.nextAttack = now + monster.stats.attackDelay;
}

} // namespace

StepReport tickEngine(Fight& fight, Millis now) {
    StepReport report;
    if (fight.engineStop)
        return report;
    sortMonstersByDepth(fight);

    // A survivor with nothing left to shoot must get the spitters within a swing's reach sooner.
    const double paceInRange = fight.session.supplies < 1 ? 0.5 : 0.25;
    const CombatMonster* leaving = nullptr;
    for (CombatMonster* monster : fight.monsterGroups) {
        if (monster->killMeFlag)
            leaving = monster;
        if (!monster->isAlive())
            continue;
        const bool inRange = monster->distance() < monster->stats.range;
        if (inRange)
            mobAttack(fight, *monster, now, report);
        advanceMonster(*monster, fight.arena, inRange ? paceInRange : 1);
    }
    std::erase(fight.monsterGroups, leaving);

    if (fight.monsterGroups.empty() && !fight.isSandbox) {
        fight.engineStop = true;
        report.end = CombatEndType::Win;
    }
    return report;
}

} // namespace duskhold
