#pragma once

#include "combat/explosives.h"
#include "engine/display/group.h"

namespace duskhold {

class Emitter;
class Image;

/// The sight of a throw: the ring that follows the finger, the flight, and the fireball.
class Thrower : public Group {
public:
    Thrower(Engine& engine, Fight& fight);

    std::function<void(const Toss&)> onThrown;
    std::function<void(const Toss&)> onLanded;

    /// Neither does anything while the survivor cannot throw.
    void aimExplosive(Point point);
    void throwAt(Point point);

    void cancelAim();

private:
    /// The mouse can be let go outside the window.
    Point onScreen(Point point) const;

    void layCrosshair(Point point, double depth);
    void blinkCrosshair();
    void explodeExplosive(const Toss& toss);

    Fight& fight_;
    Handle<Image> explosiveCrosshair_;
    Handle<Image> missile_;
    Handle<Emitter> explosion_;
};

} // namespace duskhold
