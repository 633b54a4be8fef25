/*
 * Draws a list of batches through SDL, either whole on black or, where the buffer survives a
 * present, just in the rectangles that differ from the previous list. draw() first converts the
 * vertices into the form this renderer takes and compares the two lists; repaint() then fills a
 * changed rectangle, from a cached patch of the unmoving front batches or by drawing afresh under
 * a clip. Both ways, and the patches themselves, go through drawBatches(), which reads vertices_
 * rather than the list's own and uploads textures on first use. The constructor settles
 * premultiplied_ and repaintsInPlace_, on which the rest depends.
 */
#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace duskhold::platform {
namespace {

// Red, green, blue, alpha in byte order whatever the machine's endianness, so a Pixel can be
// handed to SDL and read back as it lies in memory.
constexpr auto pixelFormat = SDL_PIXELFORMAT_RGBA32;

// The source is added as it is, since its colour already carries its opacity; the modes differ in
// how much of the target is kept. With 0.5 over 0.5, Additive gives 1.0 and Screen 0.5 + 0.5 * (1
// - 0.5) = 0.75.
SDL_BlendMode premultipliedMode(Blend blend) {
    const SDL_BlendFactor kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE
                                 : blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR
                                                          : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // The alpha factors, zero and one, leave the target's own alpha untouched.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// For colours not multiplied by their opacity. Screen has no counterpart here and is drawn as
// additive.
SDL_BlendMode straightMode(Blend blend) {
    return blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Rect wholePixels(const Box& box) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    return {nearest(box.x), nearest(box.y), nearest(box.right()) - nearest(box.x),
            nearest(box.bottom()) - nearest(box.y)};
}

/// Every pixel that the box touches, and one more on each side for the filtering of a picture's edge.
SDL_Rect touchedPixels(const Box& box) {
    // From 10.4 to 15.6 this gives 9 to 17: outwards to 10 and 16, then one more on each side.
    const int left = static_cast<int>(std::floor(box.x)) - 1, top = static_cast<int>(std::floor(box.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(box.right())) + 1 - left,
            static_cast<int>(std::ceil(box.bottom())) + 1 - top};
}

/// Whether any of these vertices' triangles comes into the area: a draw costs the software renderer even where it
/// clips everything away.
bool reaches(const std::vector<Vertex>& vertices, std::size_t first, int count, const SDL_Rect& area) {
    // An empty batch at the end of the list has no first vertex to start the bounds from.
    if (count == 0)
        return false;
    // The test is on the bounds of all the vertices together, so it may say yes where no triangle
    // enters the area, but never no where one does.
    float left = vertices[first].x, right = left, top = vertices[first].y, bottom = top;
    for (std::size_t n = first; n < first + static_cast<std::size_t>(count); ++n) {
        left = std::min(left, vertices[n].x);
        right = std::max(right, vertices[n].x);
        top = std::min(top, vertices[n].y);
        bottom = std::max(bottom, vertices[n].y);
    }
    return left < static_cast<float>(area.x + area.w) && right > static_cast<float>(area.x) &&
           top < static_cast<float>(area.y + area.h) && bottom > static_cast<float>(area.y);
}

/// Changes closer than this are drawn again together.
constexpr int nearby = 16;

/// A few rectangles that cover all of these, so that far-apart changes are drawn apart and near ones together.
std::vector<SDL_Rect> joined(const std::vector<SDL_Rect>& areas) {
    constexpr std::size_t most = 8;
    // Growing one of the two is enough: rectangles with a gap of 15 pixels count as near, those
    // with a gap of 16 do not.
    const auto near = [](const SDL_Rect& one, const SDL_Rect& other) {
        const SDL_Rect grown{one.x - nearby, one.y - nearby, one.w + 2 * nearby, one.h + 2 * nearby};
        return SDL_HasIntersection(&grown, &other) == SDL_TRUE;
    };
    std::vector<SDL_Rect> result;
    for (SDL_Rect area : areas) {
        // Each union makes the area larger, and it may now be near a rectangle already passed
        // over, so the search starts again until a whole pass joins nothing. The results are thus
        // never near one another.
        for (bool grew = true; grew;) {
            grew = false;
            for (auto other = result.begin(); other != result.end();) {
                if (near(*other, area)) {
                    SDL_UnionRect(&*other, &area, &area);
                    other = result.erase(other);
                    grew = true;
                } else {
                    ++other;
                }
            }
        }
        result.push_back(area);
    }
    // Each area costs a walk over the batches, so beyond eight a single rectangle around them all
    // is used instead.
    if (result.size() <= most)
        return result;
    SDL_Rect all = result.front();
    for (const SDL_Rect& area : result)
        SDL_UnionRect(&all, &area, &all);
    return {all};
}

/// Whether the pixels drawn before a present are still in the buffer after it, as they are where a frame is copied to
/// the window rather than swapped with another buffer. Asked only of renderers that draw in software: elsewhere the
/// whole frame costs little, and its buffer is not promised.
bool keepsItsPicture(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool software = info.flags & SDL_RENDERER_SOFTWARE;
    // An OpenGL driver may itself draw on the processor without SDL knowing; the name the driver
    // gives tells.
    if (!software && std::string_view(info.name).starts_with("opengl")) {
        using GetString = const unsigned char* (*)(unsigned name);
        constexpr unsigned rendererName = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const auto* name = getString ? reinterpret_cast<const char*>(getString(rendererName)) : nullptr;
        software = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    }
    if (!software)
        return false;

    // Tried out rather than looked up: a shade is presented and then read back from the buffer.
    // This overwrites the picture, so it belongs before the first real frame.
    bool kept = true;
    for (const std::uint8_t shade : {1, 2}) { // Two, or a pair of buffers taking turns would pass.
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        kept =
            kept && SDL_RenderReadPixels(renderer, &corner, pixelFormat, &pixel, sizeof pixel) == 0 && pixel.r == shade;
    }
    // Leaves black behind instead of the last test shade.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return kept;
}

} // namespace

// The still's batches drawn once over `area`, which is in window pixels; the texture's top left
// corner is the area's.
struct Renderer::Patch {
    SDL_Rect area;
    Texture texture;
};

// Defined here because the vector of patches can only be destroyed where Patch is a complete type.
Renderer::~Renderer() = default;

void Renderer::destroyRenderer(SDL_Renderer* renderer) {
    SDL_DestroyRenderer(renderer);
}

void Renderer::destroyTexture(SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    // Whether the renderer accepts a composed blend mode decides the form of all colours:
    // vertices, textures and blend modes must follow this one flag together.
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::Screen)) == 0;
    // Planar pictures are converted as full-range YUV, as JPEG stores it.
    SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
    repaintsInPlace_ = keepsItsPicture(renderer_.get());
}

Size Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::draw(const DrawList& list) {
    // The map orders its keys by owner, so an expired source keeps its place and is never taken
    // for a new one at the same address.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });

    vertices_ = list.vertices;
    for (Vertex& vertex : vertices_) {
        if (premultiplied_) {
            vertex.color = vertex.color.premultiplied();
        } else { // The software renderer truncates a rectangle's place and size apart, which would open seams.
            vertex.x = std::round(vertex.x);
            vertex.y = std::round(vertex.y);
        }
    }

    const Size size = outputSize();
    ListPrint print(list);
    // A new screen shares nothing with the last, and is drawn whole at once.
    const std::size_t front = repaintsInPlace_ && drawnSize_ == size ? sharedFront(drawn_, print) : 0;
    if (front > 0) {
        // Has to come before the repaints, which copy from patches that must match this list's
        // front.
        keepStill(list, print, size);
        for (const SDL_Rect& area : changedAreas(print, front, size))
            repaint(list, area, size);
    } else {
        // The patches go too: they were made for a front or a window size that no longer holds.
        still_ = {};
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        drawBatches(list, 0, list.batches.size(), nullptr);
    }
    // Last, since keepStill() and changedAreas() compare the new print with the previous one in
    // drawn_.
    drawn_ = std::move(print);
    drawnSize_ = size;
}

void Renderer::keepStill(const DrawList& list, const ListPrint& print, Size size) {
    // The still holds only while the new list begins with every one of its batches; one that
    // differs makes its patches wrong.
    if (sharedFront(still_.print, print) < still_.print.batchCount())
        still_ = {};
    // Worth keeping once it holds about half a window of pictures.
    const std::size_t resting = sharedFront(drawn_, print);
    // At 800 by 600 the resting batches must cover 240000 pixels. A longer still replaces the
    // shorter one along with its patches, and the count of frames starts again.
    if (resting > still_.print.batchCount() && print.coveredArea(resting) >= size.width * size.height / 2)
        still_ = {ListPrint(list, resting), {}};
    ++still_.framesOver;
}

void Renderer::repaint(const DrawList& list, const SDL_Rect& area, Size size) {
    SDL_Renderer* renderer = renderer_.get();
    // Batches before this index are already in a patch; those from it on are drawn over the copy.
    const std::size_t still = still_.print.batchCount();
    if (const Patch* patch =
            still > 0 && still_.framesOver > framesBeforePatches ? patchOver(list, area, size) : nullptr) {
        // Set only now, as making a patch and drawing batches both change the clip.
        SDL_RenderSetClipRect(renderer, &area);
        // The same place within the patch: for an area at 148, 128 and a patch at 100, 80 it is
        // 48, 48.
        const SDL_Rect from{area.x - patch->area.x, area.y - patch->area.y, area.w, area.h};
        SDL_RenderCopy(renderer, patch->texture.get(), &from, &area);
        drawBatches(list, still, list.batches.size(), &area);
    } else {
        SDL_RenderSetClipRect(renderer, &area);
        // SDL_RenderClear ignores the clip and would wipe the whole window, so a filled rectangle
        // blackens just this area. The blend mode is set because drawBatches() leaves its own
        // behind.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &area);
        drawBatches(list, 0, list.batches.size(), &area);
    }
}

// Finds or makes a patch that contains the whole area, or returns null, upon which the caller
// draws afresh. The pointer lasts until the still's patches next change.
const Renderer::Patch* Renderer::patchOver(const DrawList& list, const SDL_Rect& area, Size size) {
    constexpr int margin = 48; // For sparks that drift.
    std::vector<Patch>& patches = still_.patches;
    // The area lies wholly inside a patch when their intersection is the area itself.
    for (const Patch& patch : patches)
        if (SDL_Rect both; SDL_IntersectRect(&patch.area, &area, &both) && SDL_RectEquals(&both, &area))
            return &patch;

    // A patch never overlaps another: those that the new one would overlap join it.
    const SDL_Rect window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    // A change of 20 by 20 pixels asks for a patch of 116 by 116, cut off at the window's edges.
    SDL_Rect wanted{area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin};
    SDL_IntersectRect(&wanted, &window, &wanted);
    for (bool grew = true; grew;) {
        grew = false;
        for (const Patch& patch : patches) {
            if (SDL_Rect joined; SDL_HasIntersection(&patch.area, &wanted)) {
                SDL_UnionRect(&patch.area, &wanted, &joined);
                // A patch already swallowed still intersects, so only a union that enlarges the
                // rectangle calls for another pass; otherwise this would never end.
                grew = grew || !SDL_RectEquals(&joined, &wanted);
                wanted = joined;
            }
        }
    }
    // Patches are for small things that go on moving. What changes over a large part of the window, a dialog or a
    // wall, is drawn afresh, and costs no memory.
    const auto pixels = [](const SDL_Rect& rect) { return static_cast<double>(rect.w) * rect.h; };
    // What the patches would hold in all if this one were made. Those it overlaps are left out, as
    // it takes their place.
    double kept = pixels(wanted);
    for (const Patch& patch : patches)
        if (!SDL_HasIntersection(&patch.area, &wanted))
            kept += pixels(patch.area);
    // In a window of 1280 by 720 one patch may have 115200 pixels and all together 230400. Checked
    // before anything is erased, so a refusal leaves the patches as they are.
    if (pixels(wanted) > pixels(window) / 8 || kept > pixels(window) / 4)
        return nullptr;
    std::erase_if(patches, [&](const Patch& patch) { return SDL_HasIntersection(&patch.area, &wanted); });

    SDL_Renderer* renderer = renderer_.get();
    Texture texture(SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, wanted.w, wanted.h));
    if (!texture || SDL_SetRenderTarget(renderer, texture.get()) != 0)
        return nullptr;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Only the still's batches: anything that moves would be frozen into the patch.
    drawBatches(list, 0, still_.print.batchCount(), &wanted,
                {static_cast<double>(wanted.x), static_cast<double>(wanted.y)});
    // Back to the window before returning, or the caller would go on drawing into the texture.
    SDL_SetRenderTarget(renderer, nullptr);
    // The patch is opaque and copied pixel for pixel, so it replaces what is there, needs no
    // clearing beneath it and must not be smoothed.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return &patches.emplace_back(Patch{wanted, std::move(texture)});
}

// Takes the boxes of the differing batches from both lists: the old ones where something must
// vanish, the new ones where something must appear. Here `still` is the number of batches shared
// at the front, not the size of still_.
std::vector<SDL_Rect> Renderer::changedAreas(const ListPrint& print, std::size_t still, Size size) const {
    const std::size_t back = sharedBack(drawn_, print, still);
    std::vector<Box> boxes = drawn_.areas(still, drawn_.batchCount() - back, nearby);
    std::ranges::copy(print.areas(still, print.batchCount() - back, nearby), std::back_inserter(boxes));

    // Areas are cut to the window, and those wholly outside it are dropped.
    const SDL_Rect window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    constexpr std::size_t mostBoxes = 64; // Beyond that, sorting them out would cost more than drawing.
    if (boxes.size() > mostBoxes)
        return {window};
    std::vector<SDL_Rect> areas;
    for (const Box& box : boxes) {
        const SDL_Rect touched = touchedPixels(box);
        if (SDL_Rect area; SDL_IntersectRect(&touched, &window, &area))
            areas.push_back(area);
    }
    return joined(std::move(areas));
}

// Draws batches `first` up to but not including `end`. `within` and the clips are in window pixels
// even when a patch is the target; `origin` is subtracted only after the tests against them. A
// null `within` sets no limit.
void Renderer::drawBatches(const DrawList& list, std::size_t first, std::size_t end, const SDL_Rect* within,
                           Point origin) {
    SDL_Renderer* renderer = renderer_.get();
    const bool moved = origin.x != 0 || origin.y != 0;
    std::size_t next = 0;
    // A batch records only how many vertices it has, so its start is the sum of the counts before
    // it.
    for (std::size_t n = 0; n < first; ++n)
        next += static_cast<std::size_t>(list.batches[n].vertexCount);

    for (std::size_t n = first; n < end; ++n) {
        const auto& [material, vertexCount] = list.batches[n];
        // Moves on before any `continue`, so that a skipped batch does not shift the vertices of
        // those after it.
        const std::size_t start = std::exchange(next, next + static_cast<std::size_t>(vertexCount));
        SDL_Rect clip = wholePixels(material.clip);
        if (within && (!SDL_IntersectRect(&clip, within, &clip) || !reaches(vertices_, start, vertexCount, clip)))
            continue;
        clip.x -= static_cast<int>(origin.x);
        clip.y -= static_cast<int>(origin.y);
        // Asked for after the area test, so a texture is not uploaded for a batch that draws
        // nothing here.
        SDL_Texture* texture = material.texture ? textureFor(material) : nullptr;
        if (SDL_RectEmpty(&clip) || (material.texture && !texture)) // To SDL, an empty clip means none.
            continue;
        SDL_RenderSetClipRect(renderer, &clip);

        // Set for every batch, since the same texture may be used with different blends.
        const SDL_BlendMode mode = premultiplied_ ? premultipliedMode(material.blend) : straightMode(material.blend);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);

        const Vertex* vertex = &vertices_[start];
        if (moved) { // By whole pixels, so that a patch holds the very pixels that the window would.
            moved_.assign(vertex, vertex + vertexCount);
            for (Vertex& each : moved_) {
                each.x -= static_cast<float>(origin.x);
                each.y -= static_cast<float>(origin.y);
            }
            vertex = moved_.data();
        }
        // Without indices, every three vertices make a triangle. SDL steps by the size of a Vertex
        // and reads two floats from x, two from u and four colour bytes, so Vertex must keep that
        // layout.
        SDL_RenderGeometryRaw(renderer, texture, &vertex->x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&vertex->color), sizeof(Vertex), &vertex->u,
                              sizeof(Vertex), vertexCount, nullptr, 0, 0);
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    // The constructor's test frames do not pass through here and are not counted.
    ++framesPresented_;
}

// Has to be called before present(), after which the buffer's content is not promised on every
// renderer.
Bitmap Renderer::readPixels() const {
    const Size size = outputSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, bitmap.row(0), bitmap.bytesPerRow());
    return bitmap;
}

SDL_Texture* Renderer::textureFor(const Material& material) {
    const auto [entry, isNew] = textures_.try_emplace(material.texture);
    std::vector<Texture>& levels = entry->second;
    // A source's levels are taken once, at its first use. The entry stays even when there are
    // none, so they are not asked for again.
    if (isNew)
        for (auto& level : material.texture->takeLevels())
            levels.push_back(std::visit([this](auto& bitmap) { return upload(std::move(bitmap)); }, level));
    if (levels.empty())
        return nullptr;
    // A reduction beyond the smallest copy gets the smallest: with three levels, 5 gives index 2.
    // The handle may be null where the upload failed, and the batch is then skipped.
    return levels[std::min(static_cast<std::size_t>(material.reduction), levels.size() - 1)].get();
}

Renderer::Texture Renderer::upload(Bitmap bitmap) const {
    // Without premultiplied blending, the opacity must be divided out again, or it would be
    // applied twice.
    if (!premultiplied_)
        std::ranges::transform(bitmap.pixels(), bitmap.row(0), &Pixel::straight);
    return upload(pixelFormat, bitmap.width(), bitmap.height(), bitmap.row(0), bitmap.bytesPerRow());
}

Renderer::Texture Renderer::upload(PlanarBitmap bitmap) const {
    // The row length is that of the brightness plane; SDL derives those of the two colour planes
    // from it and expects all three one after another.
    return upload(SDL_PIXELFORMAT_IYUV, bitmap.width, bitmap.height, bitmap.planes.data(), bitmap.width);
}

Renderer::Texture Renderer::upload(std::uint32_t format, int width, int height, const void* pixels,
                                   int bytesPerRow) const {
    Texture texture(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) { // Null when it is larger than the graphics card allows: it is then left out of the picture.
        SDL_UpdateTexture(texture.get(), nullptr, pixels, bytesPerRow);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

} // namespace duskhold::platform
