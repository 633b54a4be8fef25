#pragma once

#include "engine/display/image.h"

namespace duskhold {

/// A picture that covers an area at its own shape, centred on it; the canvas crops what lies beyond the screen. What
/// is placed on the picture goes by `pictureBox`, so that it stays on what it marks whatever the shape of the window.
class Backdrop : public Image {
public:
    /// Within `bleed` units of the area, an edge of the picture is mirrored outwards, so that shaking it by as much
    /// never shows what lies behind.
    Backdrop(Engine& engine, std::string file, const Box& area, double bleed = 0);

    /// Covers another area in the same way.
    void cover(const Box& area);

    /// Where the whole picture lies, the cropped parts too, in its group's units.
    Box pictureBox() const { return {x, y, width, height}; }

    /// The point at these shares of the picture's width and height.
    Point onPicture(Point share) const { return pointAt(pictureBox(), share); }

    /// Units drawn for each of the picture's pixels.
    double pictureScale() const;

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

private:
    double bleed_;
};

} // namespace duskhold
