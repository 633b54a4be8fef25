/*
 * Builds, joins and inverts the maps that carry points from one set of units to another, in the
 * end to pixels. The two axes hold turn and scale and the origin holds the move, so the operations
 * treat them apart. The engine uses the inverse to bring pointer positions back from pixels.
 */
#include "engine/display/transform.h"

#include <limits>
#include <numbers>

namespace duskhold {

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    if (degrees == 0)
        return {{xScale, 0}, {0, yScale}, position};
    const double radians = degrees * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
    return {Point{cos, sin} * xScale, Point{-sin, cos} * yScale, position};
}

std::array<Point, 4> Transform::corners(const Box& box) const {
    const Point first = (*this)(box.topLeft()), across = xAxis * box.width, down = yAxis * box.height;
    return {first, first + across, first + across + down, first + down};
}

Box boxAround(const std::array<Point, 4>& corners) {
    const auto [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

Transform Transform::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const double factor = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    Transform result{Point{yAxis.y, -xAxis.y} * factor, Point{-yAxis.x, xAxis.x} * factor, {}};
    // The origin is still zero here, so result(origin) applies the inverted axes alone: scale 2
    // with origin (10, 0) gives (-5, 0).
    result.origin = result(origin) * -1;
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // Axes are directions, so the outer origin must not move them.
    const Transform linear{outer.xAxis, outer.yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
}

} // namespace duskhold
