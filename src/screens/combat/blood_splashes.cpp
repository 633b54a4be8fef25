/*
 * Splashes blood on the screen when the survivor is hurt and lowers a curtain of it at death. The
 * attacker's brain picks one of four emitters, which are created once and then reused: each splash
 * moves its emitter to a random pose, brings it to the front and fires a burst.
 */
#include "screens/combat/blood_splashes.h"

#include "base/random.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "shell/effects/particle_effects.h"

namespace duskhold {
namespace {

constexpr double bloodMargin = 100;
constexpr double bloodScale = 1.1;
constexpr double curtainHeight = 508;

} // namespace

BloodSplashes::BloodSplashes(Engine& engine, Random& random)
    : Group(engine), random_(random), bloodNormal_(add<Emitter>(particles_blood, random)),
      bloodSpitter_(add<Emitter>(particles_blood_spitter, random)),
      bloodAnimal_(add<Emitter>(particles_blood_dog, random)),
      bloodBullet_(add<Emitter>(particles_blood_bullet, random)) {}

void BloodSplashes::splashBlood(Brain attacker) {
    const Box visible = engine().metrics.actualArea();
    // Keeps splashes off the edges, less strictly for a soldier's: in an area 1000 wide starting
    // at 0, his lie between 101 and 1000 across, others between 101 and 900. The area has to be
    // larger than these margins.
    const double margins = attacker == Brain::Soldier ? bloodMargin : 2 * bloodMargin;
    const auto upTo = [&](double most) -> double { return random_.between(1, static_cast<int>(most)); };

    Emitter& emitter = emitterOf(attacker);
    emitter.pose = {.position = {visible.x + bloodMargin + upTo(visible.width - margins),
                                 visible.y + upTo(visible.height - margins)},
                    .rotation = upTo(360),
                    .scale = (attacker == Brain::Bear ? 2 * bloodScale : bloodScale) + random_.unit() / 2};
    emitter.toFront();
    emitter.burst();
}

void BloodSplashes::dropCurtain() {
    const Box visible = engine().metrics.actualArea();
    // Starts wholly above the visible area and falls by 0.9 of its height, about 457 of 508, so
    // its top edge stays out of sight.
    const auto bloodFall = add<Image>(imagePath("image_blood_fall.png"),
                                      Box{visible.x, visible.y - curtainHeight, visible.width, curtainHeight});
    bloodFall->alpha = 0.8;
    bloodFall->tween({.y = bloodFall->y + 0.9 * curtainHeight, .time = 4000ms});
}

Emitter& BloodSplashes::emitterOf(Brain attacker) const {
    switch (attacker) {
    case Brain::Spitter: return *bloodSpitter_;
    case Brain::Soldier: return *bloodBullet_;
    case Brain::Dog:
    case Brain::Bear: return *bloodAnimal_;
    default: return *bloodNormal_;
    }
}

} // namespace duskhold
