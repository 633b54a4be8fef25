/*
 * Turns pictures and convex outlines into coloured triangles, appended to a DrawList that the
 * caller owns. A drawing call first picks its batch through use, then adds vertices through
 * triangle, which counts them on the last batch, so that order must hold. Pictures go through
 * quad, while fills and strokes are built from outlines moved by grown and joined by band.
 */
#include "engine/display/canvas.h"

#include "engine/display/picture_texture.h"
#include "engine/display/pictures.h"

namespace duskhold {
namespace {

using platform::Blend;
using platform::Pixel;
using platform::Vertex;

Pixel toPixel(Color color) {
    // Clamped, since casting a value outside the byte's range is undefined; the added half rounds,
    // so 0.5 gives 128 and 1 gives 255.
    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vertex vertex(Point at, Pixel color, Point uv = {}) {
    return {static_cast<float>(at.x), static_cast<float>(at.y), color, static_cast<float>(uv.x),
            static_cast<float>(uv.y)};
}

/// The convex outline with every edge moved outward by `distance`.
std::vector<Point> grown(std::span<const Point> outline, double distance) {
    const std::size_t count = outline.size();
    const Point first = outline[1] - outline[0], second = outline[2] - outline[1];
    const double outward = first.x * second.y >= first.y * second.x ? 1 : -1; // Mirroring turns it anticlockwise.
    const auto normal = [&](std::size_t from) {
        const Point edge = outline[(from + 1) % count] - outline[from % count];
        return Point{edge.y, -edge.x} * (outward / edge.length());
    };

    std::vector<Point> result;
    for (std::size_t n = 0; n < count; ++n) {
        const Point a = normal(n + count - 1), b = normal(n);
        // The sum of the two unit normals is scaled so that both edges move by the full distance:
        // at a right angle their product is 0 and the corner shifts by a + b times the distance.
        // The floor of 0.5 stops very sharp corners from shooting far out.
        result.push_back(outline[n] + (a + b) * (distance / std::max(0.5, 1 + a.x * b.x + a.y * b.y)));
    }
    return result;
}

} // namespace

Canvas::Canvas(platform::DrawList& list, Box area) : list_(list), clip_(area) {
    list_.vertices.clear();
    list_.batches.clear();
}

void Canvas::picture(const std::shared_ptr<Picture>& source, std::optional<Box> frame, const Box& box,
                     const Transform& toPixels, Color tint, Blend blend) {
    if (!source)
        return;
    const Size size = source->size();
    Box texels{0, 0, size.width, size.height};
    if (frame) // Half a texel in, or filtering would pull in the neighbouring frames.
        texels = {frame->x + 0.5, frame->y + 0.5, frame->width - 1, frame->height - 1};
    const Box uv{texels.x / size.width, texels.y / size.height, texels.width / size.width, texels.height / size.height};

    // The larger of the two scales decides, so a picture squeezed along one axis keeps the detail
    // of the other.
    const double pixelsPerTexel = std::max(toPixels.xAxis.length() * box.width / texels.width,
                                           toPixels.yAxis.length() * box.height / texels.height);
    const bool isReduced = source->reduced() && !frame && pixelsPerTexel <= 0.5;
    int furtherHalvings = 0;
    // The count starts from twice the scale because the reduced texture stands for the first
    // halving: 0.1 pixels per texel gives 0.2, 0.4, then 0.8, so two more. A scale of 0 would
    // never grow, hence the test for more than 0.
    for (double shown = 2 * pixelsPerTexel; isReduced && shown > 0 && shown <= 0.5; shown *= 2)
        ++furtherHalvings;

    const auto& texture = isReduced ? source->reduced() : source->whole();
    texture->prefetch();
    quad(texture, uv, toPixels.corners(box), tint, blend, furtherHalvings);
}

void Canvas::quad(const std::shared_ptr<platform::TextureSource>& texture, const Box& uv,
                  const std::array<Point, 4>& corners, Color tint, Blend blend, int reduction) {
    const Pixel color = toPixel(tint);
    if (color.a == 0 || !boxAround(corners).overlaps(clip_))
        return;
    use(texture, reduction, blend);
    const Vertex topLeft = vertex(corners[0], color, uv.topLeft());
    const Vertex bottomRight = vertex(corners[2], color, {uv.right(), uv.bottom()});
    triangle(topLeft, vertex(corners[1], color, {uv.right(), uv.y}), bottomRight);
    triangle(topLeft, bottomRight, vertex(corners[3], color, {uv.x, uv.bottom()}));
}

void Canvas::fill(std::span<const Point> outline, Color color, Blend blend) {
    if (color.a <= 0 || outline.size() < 3)
        return;
    use(nullptr, 0, blend);
    // The solid core stops half a pixel inside the outline and the band fades out half a pixel
    // beyond it, so the outline itself gets about half the opacity.
    const std::vector<Point> core = grown(outline, -0.5);
    const Pixel solid = toPixel(color);
    for (std::size_t n = 2; n < core.size(); ++n)
        triangle(vertex(core[0], solid), vertex(core[n - 1], solid), vertex(core[n], solid));
    band(core, color, grown(outline, 0.5), faded(color, 0));
}

void Canvas::stroke(std::span<const Point> outline, double width, Color color, Blend blend) {
    if (color.a <= 0 || outline.size() < 3)
        return;
    use(nullptr, 0, blend);
    // A width of 4 gives 1.5: solid that far to each side, then fading over one more pixel, which
    // puts half opacity at 2. Widths of 1 or less leave only the two fades.
    const double half = std::max(0.0, (width - 1) / 2);
    const std::vector<Point> inner = grown(outline, -half), outer = grown(outline, half);
    band(grown(outline, -half - 1), faded(color, 0), inner, color);
    band(inner, color, outer, color);
    band(outer, color, grown(outline, half + 1), faded(color, 0));
}

void Canvas::use(const std::shared_ptr<platform::TextureSource>& texture, int reduction, Blend blend) {
    // The clip is part of the material, so changing it opens a new batch and leaves earlier ones
    // as they were.
    platform::Material material{texture, reduction, blend, clip_};
    if (list_.batches.empty() || list_.batches.back().material != material)
        list_.batches.push_back({std::move(material)});
}

void Canvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    list_.vertices.insert(list_.vertices.end(), {a, b, c});
    list_.batches.back().vertexCount += 3;
}

// Both outlines need the same number of points, since they are paired by index; the last pair
// joins the first to close the ring.
void Canvas::band(std::span<const Point> inner, Color innerColor, std::span<const Point> outer, Color outerColor) {
    const Pixel in = toPixel(innerColor), out = toPixel(outerColor);
    for (std::size_t n = 0; n < inner.size(); ++n) {
        const std::size_t next = (n + 1) % inner.size();
        triangle(vertex(inner[n], in), vertex(outer[n], out), vertex(outer[next], out));
        triangle(vertex(inner[n], in), vertex(outer[next], out), vertex(inner[next], in));
    }
}

} // namespace duskhold
