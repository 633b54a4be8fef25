/*
 * Spends and throws the selected explosive, then applies its blast, as two separate calls on the
 * same Fight. doItemToss draws the landing point at once and returns it; performExplosivesAttack
 * harms whoever is within the blast around the point it is given. A throw sets the same
 * cooldownUntil that attacks check, so it also holds up the next shot or swing.
 */
#include "combat/explosives.h"

#include "combat/armory.h"
#include "combat/calculator.h"
#include "rules/session.h"
#include "rules/tuning.h"

namespace duskhold {

bool canThrow(const Fight& fight, Millis now) {
    return !fight.playerDead && !fight.isLocked(now) && explosiveCount(fight.session) >= 1;
}

std::optional<Toss> doItemToss(Fight& fight, Point aim, Millis now) {
    if (!canThrow(fight, now))
        return std::nullopt;
    SessionRecord& session = fight.session;
    --explosiveCount(session);
    fight.cooldownUntil = now + lockOf(throwDelay);

    const Explosive explosive = session.lastExplosiveWeapon;
    const double scatter = scatterRadius(fight.arena, explosive, session.survivor.skills[Skill::Explosives], aim.y);
    return Toss{explosive, aim, scatter, landingPoint(aim, scatter, fight.random)};
}

BlastReport performExplosivesAttack(Fight& fight, Explosive explosive, Point blast) {
    Survivor& survivor = fight.session.survivor;
    ++fight.session.stats.explosivesThrown;
    const auto damageAt = [&](Point point) {
        return blastDamageAt(fight.arena, explosive, survivor.skills[Skill::Explosives], blast, point);
    };

    BlastReport report;
    if constexpr (explosivesCanHarmPlayer) {
        report.survivorDamage = damageAt(fight.arena.survivor());
        survivor.physicalHealth -= report.survivorDamage;
    }
    for (CombatMonster& monster : fight.allMonsters) {
        // allMonsters still holds the fallen; hitting one again would set its dyingFlag anew and
        // list it as a victim.
        if (const double damage = damageAt(monster.position); damage > 0 && monster.isAlive()) {
            monster.takeDamage(damage);
            report.victims.push_back({&monster, damage});
        }
    }
    fight.lastTarget = nullptr;
    // killPlayer refuses once the fight has stopped, so a blast that lands after the win leaves
    // this false, whatever it did to the survivor's health.
    report.killedPlayer = survivor.physicalHealth <= 0 && killPlayer(fight);
    return report;
}

} // namespace duskhold
