#pragma once

#include "platform/draw_list.h"

#include <limits>

namespace duskhold::platform {

/// A draw list as it was: enough to tell which of its batches a later list draws alike, and where the others lay,
/// without keeping alive the sources of its textures.
class ListPrint {
public:
    ListPrint() = default;

    /// Of the list's first `batches`.
    explicit ListPrint(const DrawList& list, std::size_t batches = std::numeric_limits<std::size_t>::max());

    std::size_t batchCount() const { return batches_.size(); }

    /// How many batches both begin with, drawn alike and at the same places.
    friend std::size_t sharedFront(const ListPrint& one, const ListPrint& other);

    /// How many both end with, among those after the first `from` of each.
    friend std::size_t sharedBack(const ListPrint& one, const ListPrint& other, std::size_t from);

    /// Boxes around what these batches cover, in pixels and inside their clips. Triangles closer than `near` share one.
    std::vector<Box> areas(std::size_t first, std::size_t end, double near) const;

    /// The pixels that the first `batches` cover, counted again where they overlap.
    double coveredArea(std::size_t batches) const;

private:
    struct Batch {
        std::weak_ptr<TextureSource> texture;
        bool textured = false;
        int reduction = 0;
        Blend blend = Blend::Normal;
        Box clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    static bool drawAlike(const ListPrint& one, std::size_t at, const ListPrint& other, std::size_t otherAt);

    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

} // namespace duskhold::platform
