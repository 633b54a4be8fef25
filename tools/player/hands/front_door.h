#pragma once

// The way in: the title, the consent walls, the slots, the making of a survivor and the introduction.

#include "player/hands/hands.h"

namespace duskhold::player {

/// From the title screen to the slots, through whichever walls are still up.
void passTitle(Hands& hands);

/// Makes a survivor on Normal in an empty slot, and comes back to the slots.
void createSurvivor(Hands& hands, int slot);

/// From the slots to the survivor's home. A new survivor watches the introduction, or skips the early game.
void enterSlot(Hands& hands, int slot, bool skipEarlyGame);

} // namespace duskhold::player
