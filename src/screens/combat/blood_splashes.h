#pragma once

#include "combat/monster.h"
#include "engine/display/group.h"

namespace duskhold {

class Emitter;

/// The survivor's blood on the screen.
class BloodSplashes : public Group {
public:
    BloodSplashes(Engine& engine, Random& random);

    /// One splash, anywhere, of the kind that this attacker leaves.
    void splashBlood(Brain attacker);

    /// The curtain of death.
    void dropCurtain();

private:
    Emitter& emitterOf(Brain attacker) const;

    Random& random_;
    Handle<Emitter> bloodNormal_;
    Handle<Emitter> bloodSpitter_;
    Handle<Emitter> bloodAnimal_;
    Handle<Emitter> bloodBullet_;
};

} // namespace duskhold
