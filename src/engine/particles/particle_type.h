#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "base/time.h"
#include "platform/draw_list.h"

#include <array>
#include <string_view>

namespace duskhold {

/// How one kind of particle looks and moves. Angles are degrees, clockwise from straight up; rates are per second.
/// A variation is the most that is added, at random, for each particle.
struct ParticleType {
    std::array<std::string_view, 5> images; ///< Each particle takes one of those given.
    Size size;
    Millis life;

    double speed = 0;
    double speedVariation = 0;
    double speedChange = 0; ///< In proportion to the speed: at -4 it halves every 0.17 s.
    double spread = 0;      ///< The width of the fan of directions; 360 for any.
    double weight = 0;      ///< Below 0 it rises.

    double alpha = 1; ///< Held at 1 if it is more.
    double alphaVariation = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    Millis fadeOutDelay{}; ///< When the fading in ends and the fading out begins.

    double scale = 1;
    double scaleVariation = 0;
    double growth = 0;
    double maxScale = 100;
    double shrink = 0;
    Millis shrinkDelay{}; ///< From when it shrinks as well as grows.

    double rotation = 0;
    double rotationVariation = 0;
    double spin = 0;
    double referenceY = 0; ///< How far below the picture's centre it is pinned, turned and scaled.

    double ringRadius = 0;              ///< It starts anywhere on this ring around the emitter.
    bool facesEmitter = false;          ///< Its direction is from the ring to the emitter.
    bool followsEmitterRotation = true; ///< Otherwise its direction counts from straight up.

    Color tint = white;
    std::array<double, 3> colorDrift{}; ///< Of red, green and blue.
    platform::Blend blend = platform::Blend::Normal;
};

} // namespace duskhold
