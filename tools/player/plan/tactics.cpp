#include "player/plan/tactics.h"

#include "base/random.h"
#include "combat/armory.h"
#include "combat/calculator.h"
#include "rules/session.h"

namespace duskhold::player {
namespace {

/// Shots are paid for in supplies, but nobody holds their fire for long with the dead coming on.
constexpr double leastChanceToShoot = 25;

/// A weapon is taken up a little before its handling stops holding it back.
bool handles(double skill, const WeaponDetails& weapon) {
    return skill >= 0.65 * weapon.handlingMinimum;
}

} // namespace

Millis timeToNextAttack(Random& random) {
    return 1ms * random.between(333, 500);
}

MeleeWeapon bestMeleeWeapon(const SessionRecord& session) {
    const auto wields = [&](MeleeWeapon weapon, std::string_view flag) {
        return session.events.isSet(flag) &&
               handles(session.survivor.skills[Skill::Melee], rowOf(meleeWeaponDetails, weapon));
    };
    if (wields(MeleeWeapon::Katana, "foundKatana"))
        return MeleeWeapon::Katana;
    return wields(MeleeWeapon::BaseballBat, "foundBaseballBat") ? MeleeWeapon::BaseballBat : MeleeWeapon::Hammer;
}

Gun bestGun(const SessionRecord& session) {
    const auto wields = [&](Gun gun, std::string_view flag) {
        return session.events.isSet(flag) &&
               handles(session.survivor.skills[Skill::Firearms], rowOf(gunWeaponDetails, gun));
    };
    if (wields(Gun::AssaultRifle, "foundAssaultRifle"))
        return Gun::AssaultRifle;
    return wields(Gun::Shotgun, "foundShotgun") ? Gun::Shotgun : Gun::Pistol;
}

TargetType attackAt(const SessionRecord& session, double distance) {
    const PerSkill& skills = session.survivor.skills;
    const double shot = session.supplies > rowOf(gunTiming, session.lastGunWeapon).cost
                            ? rangedHitChance(skills[Skill::Firearms], session.lastGunWeapon, distance)
                            : 0;
    if (distance >= meleeReach)
        return shot >= leastChanceToShoot ? TargetType::Ranged : TargetType::None;

    // A swing costs nothing, so the gun has to be much the surer of the two.
    const double swing = meleeHitChance(skills[Skill::Melee], session.lastMeleeWeapon, distance);
    return shot > 1.5 * swing ? TargetType::Ranged : TargetType::Melee;
}

} // namespace duskhold::player
