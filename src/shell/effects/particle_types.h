/*
 * Describes the look and motion of particles as constants; nothing runs here. The effects refer to
 * these types by address, and `inline` gives each one a single address across the program. A type
 * may serve several effects: `BigSplat` is in three of them. The fields are designated
 * initialisers, so they must follow the order in which `ParticleType` declares them, and a field
 * left out keeps its default there.
 */
#pragma once

// Every kind of particle in the game.

#include "engine/particles/particle_type.h"

namespace duskhold::particles {

using platform::Blend;

// Tints the drops, the bullet hole and both kinds of teeth. The blood splats have no tint and
// start in the colours of their own pictures.
inline constexpr Color bloodRed{0.78, 0, 0};
// Blue falls about three times as fast as red, and green about twice, so a bright fireball shifts
// through orange towards red.
inline constexpr std::array fireballCooling{-0.098, -0.19, -0.29};
// Green and blue fall at more than twice the rate of red, so the blood darkens but stays reddish.
inline constexpr std::array bloodDrying{-0.12, -0.27, -0.27};
// Three equal, positive steps lighten the goo without favouring one colour.
inline constexpr std::array gooPaling{0.2, 0.2, 0.2};

// One line each for the picture, the motion, the opacity, the size, the turn and the rest.
// clang-format off
inline constexpr ParticleType SunFlare{
    .images = {"gfx_particles/flare.png"}, .size = {128, 128}, .life = 3000ms,
    .spread = 360,
    .alpha = 0, .fadeIn = 2, .fadeOut = 1, .fadeOutDelay = 1000ms,
    .scale = 1, .scaleVariation = 1,
    .ringRadius = 5, .followsEmitterRotation = false, .blend = Blend::Additive,
};

// Additive blending makes overlapping flames brighter, and the colour drift takes blue away
// fastest and red slowest. The weight is negative, as in `Smoke`, where the splats have a positive
// one.
inline constexpr ParticleType Flame{
    .images = {"gfx_particles/flame12.png", "gfx_particles/flame13.png", "gfx_particles/flame14.png",
               "gfx_particles/flame15.png", "gfx_particles/flame8.png"},
    .size = {82, 128}, .life = 6000ms,
    .speed = 75, .spread = 30, .weight = -0.3,
    .alpha = 0, .fadeIn = 3.5, .fadeOut = 3, .fadeOutDelay = 500ms,
    .scale = 0.5, .scaleVariation = 0.3, .growth = 3,
    .colorDrift = {-0.19, -0.39, -0.49}, .blend = Blend::Additive,
};

// Screen blending can lighten what lies behind but never darken it, so this smoke shows as a pale
// haze. It has the slowest fade-in of these types, 0.3, and starts from full transparency.
inline constexpr ParticleType Smoke{
    .images = {"gfx_particles/smoke4.png", "gfx_particles/smoke5.png"}, .size = {128, 128}, .life = 4000ms,
    .speed = 150, .spread = 60, .weight = -0.1,
    .alpha = 0, .fadeIn = 0.3, .fadeOut = 1.5, .fadeOutDelay = 2400ms,
    .scale = 0.2, .scaleVariation = 0.5, .growth = 1,
    .rotation = -30, .rotationVariation = 360, .spin = -30,
    .blend = Blend::Screen,
};

// Despite its name it starts faster than `FireballBright`, at 250 against 75. It also lives
// longer, 3000 ms against 2000 ms.
inline constexpr ParticleType FireballSlow{
    .images = {"gfx_particles/fireball_medium.png"}, .size = {150, 128}, .life = 3000ms,
    .speed = 250, .speedVariation = 25, .speedChange = -4, .spread = 360,
    .alpha = 0, .alphaVariation = 0.25, .fadeIn = 2, .fadeOut = 0.75, .fadeOutDelay = 500ms,
    .scale = 0.1, .scaleVariation = 0.2, .growth = 1.5,
    .rotationVariation = 360, .spin = 20,
    .ringRadius = 10, .followsEmitterRotation = false, .colorDrift = fireballCooling, .blend = Blend::Additive,
};

// Its spin of -20 is the reverse of the 20 in `FireballSlow`, so the two layers of the explosion
// turn against each other. It starts from an alpha of 1 where the other layers start from 0, so it
// is there from the first moment.
inline constexpr ParticleType FireballBright{
    .images = {"gfx_particles/fireball_bright.png"}, .size = {150, 128}, .life = 2000ms,
    .speed = 75, .speedVariation = 15, .speedChange = -2, .spread = 360,
    .alpha = 1, .alphaVariation = 0.25, .fadeIn = 2, .fadeOut = 3, .fadeOutDelay = 200ms,
    .scale = 0.1, .scaleVariation = 0.2, .growth = 3, .shrink = 0.01, .shrinkDelay = 500ms,
    .rotationVariation = 360, .spin = -20,
    .ringRadius = 30, .followsEmitterRotation = false, .colorDrift = fireballCooling, .blend = Blend::Additive,
};

// No speed is set, so size and opacity carry the flash: it has the largest starting scale here, 3,
// and the quickest fade-in, 6. It shares its picture with `SunFlare` but declares a different
// size, 150 by 128.
inline constexpr ParticleType ExplosionFlash{
    .images = {"gfx_particles/flare.png"}, .size = {150, 128}, .life = 1000ms,
    .spread = 360,
    .alpha = 0, .fadeIn = 6, .fadeOut = 2, .fadeOutDelay = 250ms,
    .scale = 3, .growth = 1, .shrink = 1,
    .rotationVariation = 360, .spin = 60,
    .followsEmitterRotation = false, .blend = Blend::Additive,
};

// It sets no blend mode, unlike the other three layers of the explosion, which are additive;
// additive smoke could only brighten the scene.
inline constexpr ParticleType ExplosionSmoke{
    .images = {"gfx_particles/smoke1_light_dark.png"}, .size = {150, 128}, .life = 4000ms,
    .speedVariation = 50, .spread = 360,
    .alpha = 0, .fadeIn = 1.25, .fadeOut = 0.5, .fadeOutDelay = 750ms,
    .scale = 0.5, .scaleVariation = 0.5, .growth = 1.5,
    .rotationVariation = 360, .spin = 30,
    .ringRadius = 30, .followsEmitterRotation = false,
};

// Starts at a hundredth of its size and grows, with `maxScale` holding it to 3. The three pictures
// give variety.
inline constexpr ParticleType Drop{
    .images = {"gfx_particles/blood_drip1.png", "gfx_particles/blood_drip2.png", "gfx_particles/blood_drip3.png"},
    .size = {24, 159}, .life = 6000ms,
    .alpha = 0, .alphaVariation = 0.15, .fadeIn = 0.7, .fadeOut = 0.4, .fadeOutDelay = 750ms,
    .scale = 0.01, .scaleVariation = 0.5, .growth = 0.6, .maxScale = 3,
    .rotation = 180, .referenceY = 90,
    .followsEmitterRotation = false, .tint = bloodRed,
};

// Has no `rotationVariation`, unlike the teeth, so the turn is set by the base of 180 alone.
inline constexpr ParticleType BulletHole{
    .images = {"images/image_bullet_hole.png"}, .size = {35, 34}, .life = 6000ms,
    .alpha = 100, .fadeIn = 0.7, .fadeOut = 0.4, .fadeOutDelay = 500ms,
    .rotation = 180,
    .followsEmitterRotation = false, .tint = bloodRed,
};

// A base turn of 315 degrees is the same as -45, and the variation of 90 keeps two bites from
// lining up.
inline constexpr ParticleType Teeth{
    .images = {"images/image_icon_teeth.png", "images/image_icon_teeth_alt.png"}, .size = {110, 52}, .life = 6000ms,
    .alpha = 100, .fadeIn = 0.7, .fadeOut = 0.4, .fadeOutDelay = 500ms,
    .rotation = 315, .rotationVariation = 90,
    .followsEmitterRotation = false, .tint = bloodRed,
};

// Matches `Teeth` in everything but picture and size, so a change to the timing or turn of one
// belongs in the other.
inline constexpr ParticleType AnimalTeeth{
    .images = {"images/image_icon_teeth_dog.png"}, .size = {95, 150}, .life = 6000ms,
    .alpha = 100, .fadeIn = 0.7, .fadeOut = 0.4, .fadeOutDelay = 500ms,
    .rotation = 315, .rotationVariation = 90,
    .followsEmitterRotation = false, .tint = bloodRed,
};

// Growth from 0.1 is rapid, and `maxScale` stops it at 2.5: the picture of 128 ends at most 320
// across. Without the cap it would go on swelling during its life of 8000 ms.
inline constexpr ParticleType BigSplat{
    .images = {"gfx_particles/splat_blood1.png"}, .size = {128, 128}, .life = 8000ms,
    .weight = 0.001,
    .fadeOut = 0.3, .fadeOutDelay = 1000ms,
    .scale = 0.1, .growth = 10, .maxScale = 2.5,
    .rotationVariation = 360,
    .followsEmitterRotation = false, .colorDrift = bloodDrying,
};

// These start on a ring of 50 and face the emitter, so the negative speed drives them backwards,
// away from the middle. The scale variation of 2 is large beside the base of 0.1, which makes the
// splats differ widely in size.
inline constexpr ParticleType SmallSplats{
    .images = {"gfx_particles/splat_blood2.png"}, .size = {128, 128}, .life = 8000ms,
    .speed = -300, .speedChange = -7, .spread = 1, .weight = 0.01,
    .fadeOut = 0.3, .fadeOutDelay = 1000ms,
    .scale = 0.1, .scaleVariation = 2, .growth = 13, .maxScale = 2,
    .rotationVariation = 360,
    .ringRadius = 50, .facesEmitter = true, .colorDrift = bloodDrying,
};

// The counterpart of `BigSplat` for goo, with a grey picture and the same growth and cap. An alpha
// of 0.85 lets a little of the screen show through.
inline constexpr ParticleType BigColorSplat{
    .images = {"gfx_particles/splat_grey1.png"}, .size = {128, 128}, .life = 6000ms,
    .weight = 0.005,
    .alpha = 0.85, .fadeOut = 0.2, .fadeOutDelay = 1000ms,
    .scale = 0.1, .growth = 10, .maxScale = 2.5,
    .rotationVariation = 360,
    .colorDrift = gooPaling,
};

// Moves as `SmallSplats` does, but `maxScale` is about half as large: 1.005 keeps the picture of
// 128 to about 129 across.
inline constexpr ParticleType SmallColorSplats{
    .images = {"gfx_particles/splat_grey2.png"}, .size = {128, 128}, .life = 6000ms,
    .speed = -300, .speedChange = -7, .spread = 1, .weight = 0.0001,
    .alpha = 0.85, .fadeOut = 0.2, .fadeOutDelay = 1000ms,
    .scale = 0.1, .scaleVariation = 2, .growth = 10, .maxScale = 1.005,
    .rotationVariation = 360,
    .ringRadius = 50, .facesEmitter = true, .colorDrift = gooPaling,
};
// clang-format on

} // namespace duskhold::particles
