#pragma once

#include "engine/display/figure.h"

#include <vector>

namespace duskhold {

/// A fill that draws nothing. Unlike an alpha of 0, it leaves the shape touchable.
inline constexpr Color transparent{0, 0, 0, 0};

/// A filled outline, with a stroke along its edge if it is given a width.
class Shape : public Figure {
public:
    using Figure::Figure;

    Color stroke = white;
    double strokeWidth = 0;

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

protected:
    virtual double rounding() const = 0;
};

class Rect : public Shape {
public:
    /// Anchored at its top left corner.
    Rect(Engine& engine, Box box, Color color, double radius = 0);

    double width;
    double height;
    double cornerRadius;

    Size size() const override { return {width, height}; }

protected:
    double rounding() const override { return cornerRadius; }
};

/// Scale it for an ellipse.
class Circle : public Shape {
public:
    Circle(Engine& engine, Point center, double circleRadius, Color color);

    double radius;

    Size size() const override { return {2 * radius, 2 * radius}; }

protected:
    double rounding() const override { return radius; }
};

/// A straight stroke between two points of its group.
class Line : public Rect {
public:
    Line(Engine& engine, Point from, Point to, Color color, double thickness = 1);
};

/// A stroke through points of its group and back to the first. It takes up no room and cannot be touched.
class Outline : public DisplayObject {
public:
    Outline(Engine& engine, std::vector<Point> corners, Color color, double thickness);

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;
    std::optional<Box> localBounds() const override { return std::nullopt; }

private:
    std::vector<Point> corners_;
    Color color_;
    double thickness_;
};

} // namespace duskhold
