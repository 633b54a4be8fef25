#pragma once

#include "base/geometry.h"
#include "platform/bitmap.h"
#include "platform/planar_bitmap.h"

#include <memory>
#include <variant>
#include <vector>

namespace duskhold::platform {

enum class Blend { Normal, Additive, Screen };

/// Something the renderer can make a texture of. The texture is made at first use and lives as long as its source.
class TextureSource {
public:
    /// The pixels, followed by any copies of half the size, a quarter, and so on. Empty when there is nothing to show.
    using Levels = std::vector<std::variant<Bitmap, PlanarBitmap>>;

    virtual ~TextureSource() = default;

    /// Asked once: from then on the pixels are the graphics card's.
    virtual Levels takeLevels() = 0;
};

/// A corner of a triangle: its place in pixels, its tint, and its place in the texture from 0 to 1.
struct Vertex {
    float x, y;
    Pixel color;
    float u, v;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// How a run of triangles is drawn.
struct Material {
    std::shared_ptr<TextureSource> texture; ///< None for plain colour.
    int reduction = 0;                      ///< How often the texture may be halved without showing it.
    Blend blend = Blend::Normal;
    Box clip; ///< In pixels.

    friend bool operator==(const Material&, const Material&) = default;
};

/// One frame as plain data: all that the game tells the renderer. Two equal lists draw the same picture, which is
/// how the main loop knows that it need not present.
struct DrawList {
    struct Batch {
        Material material;
        int vertexCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    std::vector<Vertex> vertices; ///< Three to a triangle, back to front.
    std::vector<Batch> batches;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace duskhold::platform
