#pragma once

#include "base/color.h"
#include "engine/display/transform.h"
#include "platform/draw_list.h"

#include <optional>
#include <span>

namespace duskhold {

class Picture;

/// The colour with its opacity multiplied.
constexpr Color faded(Color color, double opacity) {
    color.a *= opacity;
    return color;
}

/// What display objects draw on: it turns pictures and shapes into the triangles of a DrawList, and joins
/// neighbours that are drawn alike into one batch.
class Canvas {
public:
    /// Empties the list. Nothing is drawn outside `area`, in pixels.
    Canvas(platform::DrawList& list, Box area);

    /// Draws a picture, or the `frame` of it in pixels, over `box`.
    void picture(const std::shared_ptr<Picture>& source, std::optional<Box> frame, const Box& box,
                 const Transform& toPixels, Color tint, platform::Blend blend);

    /// Draws the part `uv` of a texture, from 0 to 1, between four corners in pixels.
    void quad(const std::shared_ptr<platform::TextureSource>& texture, const Box& uv,
              const std::array<Point, 4>& corners, Color tint, platform::Blend blend, int reduction = 0);

    /// A convex outline in pixels, with a smooth edge.
    void fill(std::span<const Point> outline, Color color, platform::Blend blend);
    void stroke(std::span<const Point> outline, double width, Color color, platform::Blend blend);

    const Box& clip() const { return clip_; }
    void setClip(const Box& pixels) { clip_ = pixels; }

private:
    void use(const std::shared_ptr<platform::TextureSource>& texture, int reduction, platform::Blend blend);
    void triangle(const platform::Vertex& a, const platform::Vertex& b, const platform::Vertex& c);
    void band(std::span<const Point> inner, Color innerColor, std::span<const Point> outer, Color outerColor);

    platform::DrawList& list_;
    Box clip_;
};

} // namespace duskhold
