#pragma once

#include "base/geometry.h"

#include <optional>
#include <string_view>

namespace duskhold {

/// Where a fight's backdrop is lit from, as the shadows on its ground show it. A backdrop of a template's own choosing
/// that is not known is lit low from straight ahead.
struct GroundLight {
    /// The spot of the horizon that every shadow on the ground points at, as shares of the picture's size.
    Point vanishing{0.5, 1.0 / 3};
    /// With the light ahead the shadows run from that spot towards the viewer; with it behind, towards the spot.
    bool ahead = true;
    /// How high the light stands, in degrees: the lower it is, the longer the shadows.
    double elevation = 12;
};

/// The light of a backdrop of the image folder, if it is one of the fights' own.
std::optional<GroundLight> groundLightOf(std::string_view backdrop);

/// How a shadow falls on the ground at one point of a backdrop drawn over `drawn`.
struct CastShadow {
    double turn = 0;   ///< Clockwise, in degrees, from running straight down the screen.
    double length = 1; ///< As a share of the shadow that a light 12 degrees high casts.
};

CastShadow castAt(const GroundLight& light, const Box& drawn, Point foot);

} // namespace duskhold
