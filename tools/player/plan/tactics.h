#pragma once

// How the player fights, in earnest and when imagining a fight: always the nearest monster, with the best weapon that
// the survivor can handle, at the pace of a human hand.

#include "base/time.h"
#include "combat/monster.h"
#include "rules/session/weapons.h"

namespace duskhold {
struct SessionRecord;
}

namespace duskhold::player {

/// The time from one attack to the next: two or three a second, whether or not the weapon is ready.
Millis timeToNextAttack(Random& random);

MeleeWeapon bestMeleeWeapon(const SessionRecord& session);
Gun bestGun(const SessionRecord& session);

/// What to do about a monster at this distance with the weapons in hand. None: let it come.
TargetType attackAt(const SessionRecord& session, double distance);

} // namespace duskhold::player
