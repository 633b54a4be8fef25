#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace duskhold::platform {
namespace {

constexpr auto pixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_BlendMode premultipliedMode(Blend blend) {
    const SDL_BlendFactor kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE
                                 : blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR
                                                          : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode straightMode(Blend blend) {
    return blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Rect wholePixels(const Box& box) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    return {nearest(box.x), nearest(box.y), nearest(box.right()) - nearest(box.x),
            nearest(box.bottom()) - nearest(box.y)};
}

} // namespace

void Renderer::destroyRenderer(SDL_Renderer* renderer) {
    SDL_DestroyRenderer(renderer);
}

void Renderer::destroyTexture(SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::Screen)) == 0;
    SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
}

Size Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::draw(const DrawList& list) {
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });

    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    vertices_ = list.vertices;
    for (Vertex& vertex : vertices_) {
        if (premultiplied_) {
            vertex.color = vertex.color.premultiplied();
        } else { // The software renderer truncates a rectangle's place and size apart, which would open seams.
            vertex.x = std::round(vertex.x);
            vertex.y = std::round(vertex.y);
        }
    }

    std::size_t next = 0;
    for (const auto& [material, vertexCount] : list.batches) {
        const std::size_t first = std::exchange(next, next + static_cast<std::size_t>(vertexCount));
        const SDL_Rect clip = wholePixels(material.clip);
        SDL_Texture* texture = material.texture ? textureFor(material) : nullptr;
        if (SDL_RectEmpty(&clip) || (material.texture && !texture)) // To SDL, an empty clip means none.
            continue;
        SDL_RenderSetClipRect(renderer, &clip);

        const SDL_BlendMode mode = premultiplied_ ? premultipliedMode(material.blend) : straightMode(material.blend);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);

        const Vertex& vertex = vertices_[first];
        SDL_RenderGeometryRaw(renderer, texture, &vertex.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&vertex.color), sizeof(Vertex), &vertex.u,
                              sizeof(Vertex), vertexCount, nullptr, 0, 0);
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    ++framesPresented_;
}

Bitmap Renderer::readPixels() const {
    const Size size = outputSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, bitmap.row(0), bitmap.bytesPerRow());
    return bitmap;
}

SDL_Texture* Renderer::textureFor(const Material& material) {
    const auto [entry, isNew] = textures_.try_emplace(material.texture);
    std::vector<Texture>& levels = entry->second;
    if (isNew)
        for (auto& level : material.texture->takeLevels())
            levels.push_back(std::visit([this](auto& bitmap) { return upload(std::move(bitmap)); }, level));
    if (levels.empty())
        return nullptr;
    return levels[std::min(static_cast<std::size_t>(material.reduction), levels.size() - 1)].get();
}

Renderer::Texture Renderer::upload(Bitmap bitmap) const {
    if (!premultiplied_)
        std::ranges::transform(bitmap.pixels(), bitmap.row(0), &Pixel::straight);
    return upload(pixelFormat, bitmap.width(), bitmap.height(), bitmap.row(0), bitmap.bytesPerRow());
}

Renderer::Texture Renderer::upload(PlanarBitmap bitmap) const {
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
