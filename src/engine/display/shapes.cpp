/*
 * Turns rectangles, circles and lines into one outline of points in pixels, which the canvas fills
 * and strokes. Shape::draw() asks the subclass for its rounding: a circle is a square rounded by
 * its whole radius, and a line is a thin rectangle turned into place. Outline skips all this and
 * strokes its own points after mapping them.
 */
#include "engine/display/shapes.h"

#include "engine/display/canvas.h"

#include <algorithm>
#include <numbers>

namespace duskhold {
namespace {

using std::numbers::pi;

/// Clockwise, in pixels.
std::vector<Point> roundedOutline(const Box& box, double radius, const Transform& toPixels) {
    // At most half the shorter side: a circle of radius 10 keeps its 10, and the inner box shrinks
    // to a point.
    radius = std::clamp(radius, 0.0, std::min(std::abs(box.width), std::abs(box.height)) / 2);
    const Box inner{box.x + radius, box.y + radius, box.width - 2 * radius, box.height - 2 * radius};
    const std::array<Point, 4> centers = Transform{}.corners(inner);
    // A larger corner gets more segments: a radius of 16 pixels gives 1.5 * 4 = 6 steps. A radius
    // of 0 gives none, and so a single point for each corner.
    const int steps = static_cast<int>(std::min(32.0, std::ceil(1.5 * std::sqrt(radius * toPixels.xAxis.length()))));

    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = pi + pi / 2 * (corner + (steps ? static_cast<double>(step) / steps : 0));
            const Point point = toPixels(centers[corner] + Point{std::cos(angle), std::sin(angle)} * radius);
            // On a full circle each quarter begins where the one before it ended, and the last
            // ends at the first point; such doubles are left out.
            if (outline.empty() || ((point - outline.back()).length() > 0.01 && (point - outline[0]).length() > 0.01))
                outline.push_back(point);
        }
    }
    return outline;
}

} // namespace

void Shape::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    const Box box = *localBounds();
    const bool upright = rounding() == 0 && toPixels.xAxis.y == 0;
    if (upright) // Left with hard edges, so that it meets its neighbours and the window's border without a seam.
        canvas.quad(nullptr, {}, toPixels.corners(box), faded(fill, opacity), blend);
    if (upright && strokeWidth <= 0)
        return;

    const std::vector<Point> outline = roundedOutline(box, rounding(), toPixels);
    if (!upright)
        canvas.fill(outline, faded(fill, opacity), blend);
    // The outline is in pixels already, so the width has to be scaled to match.
    if (strokeWidth > 0)
        canvas.stroke(outline, strokeWidth * toPixels.xAxis.length(), faded(stroke, opacity), blend);
}

Rect::Rect(Engine& engine, Box box, Color color, double radius)
    : Shape(engine), width(box.width), height(box.height), cornerRadius(radius) {
    place(anchor::topLeft, box.topLeft());
    fill = color;
}

Circle::Circle(Engine& engine, Point center, double circleRadius, Color color) : Shape(engine), radius(circleRadius) {
    moveTo(center);
    fill = color;
}

Line::Line(Engine& engine, Point from, Point to, Color color, double thickness)
    : Rect(engine, {0, 0, (to - from).length(), thickness}, color) {
    place(anchor::left, from);
    // From (0, 0) to (0, 10) the length is 10 and the turn 90 degrees, clockwise as y grows
    // downwards.
    rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / pi;
}

Outline::Outline(Engine& engine, std::vector<Point> corners, Color color, double thickness)
    : DisplayObject(engine), corners_(std::move(corners)), color_(color), thickness_(thickness) {}

void Outline::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    std::vector<Point> pixels(corners_.size());
    std::ranges::transform(corners_, pixels.begin(), toPixels);
    canvas.stroke(pixels, thickness_ * toPixels.xAxis.length(), faded(color_, opacity), Blend::Normal);
}

} // namespace duskhold
