#pragma once

// Which of the preloaded sounds goes with what happens in a fight.

#include "combat/monster.h"
#include "rules/session/weapons.h"

namespace duskhold {

class Sounds;
struct AttackReport;
struct SessionRecord;

void playPlayerAttack(Sounds& sounds, const SessionRecord& session, const AttackReport& attack);
void playMonsterAttack(Sounds& sounds, Brain brain, bool hit);
void playExplosion(Sounds& sounds, Explosive explosive);

/// The few scripted fights that open with a roar.
void playRoar(Sounds& sounds, int trackingID);

} // namespace duskhold
