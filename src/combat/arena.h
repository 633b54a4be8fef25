#pragma once

// The ground of a fight. Depth is faked by scale: a thing is drawn at scale 0 on the horizon, which is distance 100,
// and at `maxDepthScale` in the survivor's face, which is distance 0.

#include "base/geometry.h"

namespace duskhold {

inline constexpr double maxDepthScale = 1.3;

/// Shapes that lie on the ground are this many times as wide as they are deep.
inline constexpr double planeScale = 3;

/// A monster's picture before any scaling.
inline constexpr Size monsterArt{454, 720};

/// The whole distance of something drawn at this scale.
double distanceAtScale(double scale);
double scaleAtDistance(double distance);

struct Arena {
    /// The part of the content's plane that the window shows.
    Box visible{0, 0, 1280, 720};
    double screenHeight = 720;

    double minStartX() const { return visible.x + monsterArt.width / 2; }
    double maxStartX() const { return visible.right() - monsterArt.width / 2; }
    Point survivor() const { return {visible.center().x, visible.bottom()}; }

    /// The depth scale of the ground at this height of the screen.
    double heightToScale(double y) const { return maxDepthScale * y / visible.height; }
    double heightToDist(double y) const { return distanceAtScale(heightToScale(y)); }

    /// How large an explosion looks at this height, from 1 at the survivor's feet down.
    double getDistanceScale(double y) const;
};

} // namespace duskhold
