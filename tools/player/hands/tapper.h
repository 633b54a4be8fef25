#pragma once

#include "player/hands/hands.h"

namespace duskhold {
class Random;
}

namespace duskhold::player {

/// Taps one thing on the screen, chosen by lot, without a thought for what it is.
void tapAtRandom(Hands& hands, const Sight& sight, Random& random);

} // namespace duskhold::player
