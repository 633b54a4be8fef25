#pragma once

#include "player/hands/hands.h"

namespace duskhold {
class Random;
struct SessionRecord;
} // namespace duskhold

namespace duskhold::player {

/// Fights the fight on the screen to its end, going by what it shows: taps to shoot, swipes to swing, and drags C4
/// onto a crowd. `random` is the player's own, for the unevenness of its hand.
void fight(Hands& hands, const SessionRecord& session, Random& random, bool tapsOnly = false);

} // namespace duskhold::player
