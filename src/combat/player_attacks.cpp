/*
 * Carries out the player's attacks on the monster held in lastTarget. selectTarget records the
 * monster and the type of target; doAttack then hands its distance to swing or shoot, applies the
 * damage they rolled and counts the kill. Both set cooldownUntil, and doAttack refuses until that
 * time has come. Skill credit gathers in the session's counts and turns into pending points on the
 * fight, which are awarded when the fight is settled.
 */
#include "combat/player_attacks.h"

#include "combat/armory.h"
#include "rules/session.h"
#include "rules/tuning.h"

#include <utility>

namespace duskhold {
namespace {

constexpr Millis emptyGunLock = 1000ms;

/// Slow weapons earn more for each use, so that no weapon is the quick way to a skill point.
void earnCredit(double& count, double weaponDelay, int& pendingPoints) {
    // A weapon delay of 2 adds 1 for each credited use. Passing the threshold gives one point and
    // drops any excess.
    count += weaponDelay / 2;
    if (count > gainCombatSkillsAfterThisManySuccesses) {
        count = 0;
        ++pendingPoints;
    }
}

AttackReport swing(Fight& fight, double distance, Millis now) {
    SessionRecord& session = fight.session;
    const double delay = rowOf(meleeTiming, session.lastMeleeWeapon);
    // Set before the reach is checked, so that a swing at a distant monster costs its time too.
    fight.cooldownUntil = now + lockOf(delay);
    if (distance > meleeReach)
        return {AttackKind::OutOfRange};

    const AttackRoll roll = performMeleeAttack(session, distance, fight.random);
    if (roll.hit())
        earnCredit(session.meleeCount, delay, fight.pendingMeleePoints);
    return {AttackKind::Swing, roll};
}

AttackReport shoot(Fight& fight, double distance, Millis now) {
    SessionRecord& session = fight.session;
    const GunTiming& gun = rowOf(gunTiming, session.lastGunWeapon);
    if (session.supplies <= gun.cost) {
        fight.cooldownUntil = now + emptyGunLock;
        return {AttackKind::EmptyGun};
    }
    session.supplies -= gun.cost;

    // Counted for each gun separately, so changing guns does not reload the one put away.
    int& shots = rowOf(fight.shotsSinceReload, session.lastGunWeapon);
    const bool reloads = ++shots == gun.magazine - 1;
    // The shot that sets off a reload earns no credit and locks for the reload time in place of
    // the gun's delay. Other shots earn theirs whether they hit or miss, unlike a swing, which
    // must hit.
    if (reloads)
        shots = 0;
    else
        earnCredit(session.rangedCount, gun.delay, fight.pendingFirearmsPoints);
    fight.cooldownUntil = now + lockOf(reloads ? gun.reload : gun.delay);
    return {reloads ? AttackKind::ReloadShot : AttackKind::Shot, performRangedAttack(session, distance, fight.random)};
}

} // namespace

bool selectTarget(Fight& fight, CombatMonster& monster, TargetType type) {
    if (fight.lastTarget && fight.lastTarget != &monster)
        fight.lastTarget->targetType = TargetType::None;
    fight.lastTarget = &monster;
    return std::exchange(monster.targetType, type) != type;
}

AttackReport doAttack(Fight& fight, Millis now) {
    CombatMonster* target = fight.lastTarget;
    if (fight.playerDead || fight.isLocked(now) || !target || !target->isAlive())
        return {};

    // A target of any type but Melee is shot at.
    const auto attack = target->targetType == TargetType::Melee ? swing : shoot;
    AttackReport report = attack(fight, target->distance(), now);
    report.killed = report.roll.hit() && target->takeDamage(report.roll.damage);
    if (report.killed) {
        ++fight.session.stats.enemiesKilled;
        // A dead monster must not stay the target, so the next attack needs a new selectTarget.
        fight.lastTarget = nullptr;
    }
    return report;
}

} // namespace duskhold
