/*
 * Shows a throw from aim to blast, while the rules of the throw stay with canThrow and doItemToss.
 * Aiming lays the ring under the finger; throwAt asks for a toss, fixes the ring at its landing
 * point, sends the missile there and reports onThrown. When the flight ends, explodeExplosive
 * clears both pictures, fires the burst and reports onLanded.
 */
#include "screens/combat/thrower.h"

#include "engine/display/image.h"
#include "gui/style.h"
#include "screens/combat/weapon_bar.h"
#include "shell/effects/particle_effects.h"

namespace duskhold {
namespace {

constexpr Size crosshairSize{454, 454};
constexpr Size missileSize{120, 120};
constexpr Color red{1, 0, 0};

} // namespace

Thrower::Thrower(Engine& engine, Fight& fight)
    : Group(engine), fight_(fight),
      explosiveCrosshair_(add<Image>(imagePath("image_explosive_target.png"), crosshairSize)),
      explosion_(add<Emitter>(particles_explosion, fight.random)) {
    explosiveCrosshair_->isVisible = false;
}

void Thrower::aimExplosive(Point point) {
    if (canThrow(fight_, now()))
        layCrosshair(onScreen(point), fight_.arena.heightToScale(onScreen(point).y));
}

void Thrower::throwAt(Point point) {
    const auto toss = doItemToss(fight_, onScreen(point), now());
    // A refused toss still has to take away the ring that aiming left on the screen.
    if (!toss)
        return cancelAim();

    const Box& visible = fight_.arena.visible;
    // The floor of zero keeps a negative scale from mirroring the pictures.
    const double depth = std::max(0.0, fight_.arena.heightToScale(toss->aim.y));
    layCrosshair(toss->landing, depth);
    blinkCrosshair();

    missile_ = add<Image>(pictureOf(toss->explosive), missileSize);
    missile_->moveTo({visible.x + visible.width / 1.5, visible.y - 5});
    // The missile shrinks to a quarter of the depth, so at depth 1 its 120 units end as 30. The
    // toss is copied into onComplete because this call is long over by then.
    missile_->tween({.x = toss->landing.x,
                     .y = toss->landing.y,
                     .xScale = depth / 4,
                     .yScale = depth / 4,
                     .rotation = 400,
                     .time = timeForExplosiveToArc,
                     .easing = easing::outQuad,
                     .onComplete = [this, toss] { explodeExplosive(*toss); }});
    onThrown(*toss);
}

void Thrower::cancelAim() {
    // During a flight the ring marks where the missile will land, so it stays until the explosion
    // hides it.
    if (!missile_)
        explosiveCrosshair_->isVisible = false;
}

Point Thrower::onScreen(Point point) const {
    const Box& visible = fight_.arena.visible;
    return {std::clamp(point.x, visible.x, visible.right()), std::clamp(point.y, visible.y, visible.bottom())};
}

void Thrower::layCrosshair(Point point, double depth) {
    Image& crosshair = *explosiveCrosshair_;
    // Comes before the resets below, so that a blink or fade left from an earlier throw does not
    // go on changing the ring.
    crosshair.cancelAll();
    crosshair.isVisible = true;
    crosshair.alpha = 1;
    crosshair.fill = white;
    crosshair.moveTo(point);
    crosshair.xScale = depth * planeScale;
    crosshair.yScale = depth;
}

void Thrower::blinkCrosshair() {
    // Odd counts fade the ring out and even ones bring it back, white at 2, 6 and 10 and red at 4
    // and 8. Ten ticks therefore end on a white, fully visible ring.
    auto blink = [&crosshair = *explosiveCrosshair_, count = 0]() mutable {
        const bool returns = ++count % 2 == 0;
        if (returns)
            crosshair.fill = count % 4 == 0 ? red : white;
        // Shorter than the 100 ms between ticks, so that one fade is over before the next begins.
        crosshair.fadeTo(returns ? 1 : 0.1, 90ms);
    };
    explosiveCrosshair_->every(100ms, blink, 10);
}

void Thrower::explodeExplosive(const Toss& toss) {
    missile_.remove();
    explosiveCrosshair_->isVisible = false;
    const double size = toss.explosive == Explosive::TNT ? 11 : 8;
    explosion_->pose = {.position = toss.landing, .scale = fight_.arena.getDistanceScale(toss.aim.y) * size};
    explosion_->burst();
    onLanded(toss);
}

} // namespace duskhold
