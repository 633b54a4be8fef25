/*
 * Builds the effects from lists of emissions, each naming a particle type by address. The lists
 * have static storage, as do the particle types, so the definitions are compile-time constants and
 * need no start-up order. Changing a particle type changes each effect that lists it.
 */
#include "shell/effects/particle_effects.h"

#include "shell/effects/particle_types.h"

namespace duskhold {
namespace {

using namespace particles;

constexpr std::array blood{
    Emission{&BigSplat, 1, 9999ms},
    Emission{&SmallSplats, 4, 9999ms},
    Emission{&Teeth, 1, 9999ms},
};

constexpr std::array bulletBlood{
    Emission{&BigSplat, 1, 9999ms},
    Emission{&SmallSplats, 4, 9999ms},
    Emission{&Drop, 3, 99999ms},
    Emission{&BulletHole, 1, 9999ms},
};

// The same as `blood` but for the teeth, so a change to the splats there belongs here too.
constexpr std::array animalBlood{
    Emission{&BigSplat, 1, 9999ms},
    Emission{&SmallSplats, 4, 9999ms},
    Emission{&AnimalTeeth, 1, 9999ms},
};

constexpr std::array goo{
    Emission{&BigColorSplat, 1, 9999ms},
    Emission{&SmallColorSplats, 4, 9999ms},
};

constexpr std::array explosion{
    Emission{&FireballSlow, 5, 300ms},
    Emission{&FireballBright, 5, 300ms},
    Emission{&ExplosionFlash, 15, 75ms},
    Emission{&ExplosionSmoke, 1, 400ms, 250ms},
};

constexpr std::array fire{
    Emission{&Flame, 3, 8000ms, 50ms},
    Emission{&Smoke, 2, 8000ms, 50ms},
};

constexpr std::array glow{Emission{&SunFlare, 1, 99999ms}};

} // namespace

// A constexpr variable at namespace scope would be private to this file; the `extern` declarations
// in the header give these external linkage, so the header must stay included.
constexpr EmitterDefinition particles_blood{blood};
constexpr EmitterDefinition particles_blood_bullet{bulletBlood};
constexpr EmitterDefinition particles_blood_dog{animalBlood};
constexpr EmitterDefinition particles_blood_spitter{.emissions = goo, .pose = {.scale = 0.65}};
constexpr EmitterDefinition particles_explosion{explosion};
// Fire and glow set `loops`; the other definitions leave it at its default.
constexpr EmitterDefinition particles_fire{.emissions = fire, .pose = {{30, 50}, 340}, .loops = true};
constexpr EmitterDefinition particles_glow{.emissions = glow, .loops = true};

} // namespace duskhold
