/*
 * Keeps a comparable copy of a draw list and works out where two such copies differ. Batches are
 * matched from the front and then from the back, and what lies between can be turned into boxes or
 * measured as an area. The vertices of all batches sit in one array, into which each batch points
 * by its first vertex and its count. Textures are held weakly, so only their identity is compared.
 */
#include "platform/list_print.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace duskhold::platform {

ListPrint::ListPrint(const DrawList& list, std::size_t batches) {
    // Also turns the default, the largest possible number, into the whole list.
    batches = std::min(batches, list.batches.size());
    std::size_t vertex = 0;
    for (std::size_t n = 0; n < batches; ++n) {
        const auto& [material, vertexCount] = list.batches[n];
        const auto count = static_cast<std::size_t>(vertexCount);
        // `vertex` is the sum of the counts so far: batches of 6, 3 and 12 vertices start at 0, 6
        // and 9.
        batches_.push_back({material.texture, static_cast<bool>(material.texture), material.reduction, material.blend,
                            material.clip, vertex, count});
        vertex += count;
    }
    vertices_.assign(list.vertices.begin(), list.vertices.begin() + static_cast<std::ptrdiff_t>(vertex));
}

bool ListPrint::drawAlike(const ListPrint& one, std::size_t at, const ListPrint& other, std::size_t otherAt) {
    const Batch &a = one.batches_[at], &b = other.batches_[otherAt];
    // A weak pointer holds on to its control block, so a newer source cannot take an older one's place and pass for it.
    const bool sameTexture =
        a.textured == b.textured && !a.texture.owner_before(b.texture) && !b.texture.owner_before(a.texture);
    if (!sameTexture || a.reduction != b.reduction || a.blend != b.blend || a.clip != b.clip ||
        a.vertexCount != b.vertexCount)
        return false;
    const auto from = [](const ListPrint& print, const Batch& batch) {
        return print.vertices_.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
    };
    // The counts were found equal above, so the second range is long enough for the first.
    return std::equal(from(one, a), from(one, a) + static_cast<std::ptrdiff_t>(a.vertexCount), from(other, b));
}

std::size_t sharedFront(const ListPrint& one, const ListPrint& other) {
    std::size_t shared = 0;
    while (shared < std::min(one.batchCount(), other.batchCount()) && ListPrint::drawAlike(one, shared, other, shared))
        ++shared;
    return shared;
}

// `from` keeps batches already matched at the front from being counted again. With 5 and 6 batches
// and a `from` of 3, at most 2 can match here, even if more would look alike.
std::size_t sharedBack(const ListPrint& one, const ListPrint& other, std::size_t from) {
    std::size_t shared = 0;
    while (shared + from < std::min(one.batchCount(), other.batchCount()) &&
           ListPrint::drawAlike(one, one.batchCount() - 1 - shared, other, other.batchCount() - 1 - shared))
        ++shared;
    return shared;
}

std::vector<Box> ListPrint::areas(std::size_t first, std::size_t end, double near) const {
    std::vector<Box> areas;
    for (std::size_t n = first; n < std::min(end, batches_.size()); ++n) {
        const Batch& batch = batches_[n];
        // One batch may hold the sparks of emitters far apart: each run of neighbouring triangles is a box of its own.
        std::optional<Box> run;
        for (std::size_t v = batch.firstVertex; v + 2 < batch.firstVertex + batch.vertexCount; v += 3) {
            const Vertex &a = vertices_[v], &b = vertices_[v + 1], &c = vertices_[v + 2];
            const float left = std::min({a.x, b.x, c.x}), top = std::min({a.y, b.y, c.y});
            const Box triangle{left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top};
            // A triangle is compared with the current run alone, never with boxes already closed.
            // Two near each other with a distant one drawn between them therefore give three
            // boxes.
            if (run && run->grown(near).overlaps(triangle)) {
                run = run->united(triangle);
            } else {
                if (run)
                    areas.push_back(run->intersected(batch.clip));
                run = triangle;
            }
        }
        // The loop closes a run only when the next begins, so the last one is added here. A batch
        // without a whole triangle adds nothing.
        if (run)
            areas.push_back(run->intersected(batch.clip));
    }
    return areas;
}

double ListPrint::coveredArea(std::size_t batches) const {
    double area = 0;
    // The first batch left out starts where the counted vertices end; when none is left out, all
    // vertices count.
    const std::size_t end = batches < batches_.size() ? batches_[batches].firstVertex : vertices_.size();
    for (std::size_t n = 0; n + 2 < end; n += 3) {
        const Vertex &a = vertices_[n], &b = vertices_[n + 1], &c = vertices_[n + 2];
        // Half the cross product of two sides. Corners (0,0), (4,0) and (0,2) give |4·2 − 0·0| / 2
        // = 4; the absolute value makes the winding irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

} // namespace duskhold::platform
