/*
 * Switches weapons within a family by writing the choice into the session, where the found flags
 * also live.
 */
#include "combat/armory.h"

#include "rules/flag_names.h"
#include "rules/session.h"

namespace duskhold {
namespace {

// The flags must stand in the order of the enum, since a flag's index is cast back to the weapon.
template <class Weapon>
void rotate(Weapon& current, const Flags& events, std::initializer_list<std::string_view> foundFlags) {
    // Starts after the current weapon and wraps round, stopping short of it: from index 1 of three
    // it tries 2, then 0. If neither is found, nothing changes.
    for (std::size_t step = 1; step < foundFlags.size(); ++step) {
        const std::size_t candidate = (static_cast<std::size_t>(current) + step) % foundFlags.size();
        if (events.isSet(foundFlags.begin()[candidate])) {
            current = static_cast<Weapon>(candidate);
            return;
        }
    }
}

} // namespace

void meleeRotate(SessionRecord& session) {
    rotate(session.lastMeleeWeapon, session.events, {"foundHammer", "foundBaseballBat", "foundKatana"});
}

void gunRotate(SessionRecord& session) {
    rotate(session.lastGunWeapon, session.events, {"foundPistol", "foundShotgun", "foundAssaultRifle"});
}

void rotateExplosive(SessionRecord& session) {
    rotate(session.lastExplosiveWeapon, session.events, {flag::foundC4, flag::foundTNT});
}

// Returns the session's own counter, so writing to it changes the stock. A reference kept across a
// rotation still means the earlier explosive.
double& explosiveCount(SessionRecord& session) {
    return session.lastExplosiveWeapon == Explosive::C4 ? session.explosivesMinor : session.explosivesMajor;
}

} // namespace duskhold
