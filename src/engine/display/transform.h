#pragma once

#include "base/geometry.h"

#include <array>

namespace duskhold {

Box boxAround(const std::array<Point, 4>& corners);

/// An affine map of the plane: p goes to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin{0, 0};

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, double degrees, double xScale, double yScale);

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }

    /// Clockwise from the top left.
    std::array<Point, 4> corners(const Box& box) const;

    /// The upright box around the mapped box.
    Box around(const Box& box) const { return boxAround(corners(box)); }

    /// A map that flattens the plane has no inverse: every point then comes back as not-a-number, inside no box.
    Transform inverse() const;

    /// First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

} // namespace duskhold
