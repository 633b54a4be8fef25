#pragma once

// The game's particle effects. A screen makes one with `view->add<Emitter>(particles_fire, random)`, and starts it or
// fires single bursts; it ends with the group that holds it.

#include "engine/particles/emitter.h"

namespace duskhold {

/// Bursts on the screen when a monster hits: teeth marks, a bullet hole, an animal's bite, the spitter's goo.
extern const EmitterDefinition particles_blood;
extern const EmitterDefinition particles_blood_bullet;
extern const EmitterDefinition particles_blood_dog;
extern const EmitterDefinition particles_blood_spitter;

extern const EmitterDefinition particles_explosion;

/// Loops: a burning building on the city map, and the glint on a search icon that has changed.
extern const EmitterDefinition particles_fire;
extern const EmitterDefinition particles_glow;

} // namespace duskhold
