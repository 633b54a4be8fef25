#pragma once

// What a developer can do to a sandbox fight. Each reports an error when there is no monster to do it to.

#include "combat/fight.h"

namespace duskhold {

/// Gives every monster a new place across the field.
void randomizePositions(Fight& fight);

/// Takes every monster out of the fight, and out of memory.
void debugKillAll(Fight& fight);

} // namespace duskhold
