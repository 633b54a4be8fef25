#pragma once

#include <algorithm>
#include <cmath>

namespace duskhold {

/// A point or an offset. y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle: top left corner and size.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    constexpr bool overlaps(const Box& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    /// The smallest box around both.
    constexpr Box united(const Box& other) const {
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    /// What both cover; without width or height when they do not meet.
    constexpr Box intersected(const Box& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    constexpr Box moved(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    /// Larger by the margin on every side.
    constexpr Box grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// Moved no further than it takes to lie inside the frame.
    constexpr Box keptWithin(const Box& frame) const {
        return {std::max(frame.x, std::min(x, frame.right() - width)),
                std::max(frame.y, std::min(y, frame.bottom() - height)), width, height};
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// Where a picture of this shape lies to cover the whole area at its own shape, centred on it. What reaches beyond the
/// area is cropped.
constexpr Box covering(Size picture, const Box& area) {
    const double scale = std::max(area.width / picture.width, area.height / picture.height);
    const Size drawn{picture.width * scale, picture.height * scale};
    return {area.center().x - drawn.width / 2, area.center().y - drawn.height / 2, drawn.width, drawn.height};
}

/// Where a picture of this shape lies to show whole inside the area at its own shape, centred on it.
constexpr Box fitting(Size picture, const Box& area) {
    const double scale = std::min(area.width / picture.width, area.height / picture.height);
    const Size drawn{picture.width * scale, picture.height * scale};
    return {area.center().x - drawn.width / 2, area.center().y - drawn.height / 2, drawn.width, drawn.height};
}

/// The point at these shares of the box's width and height.
constexpr Point pointAt(const Box& box, Point share) {
    return {box.x + share.x * box.width, box.y + share.y * box.height};
}

} // namespace duskhold
