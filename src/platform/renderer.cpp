#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace duskhold::platform {
namespace {

constexpr std::size_t maxReducedCopies = 3;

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

Renderer::Renderer(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::Screen)) == 0;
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

    colors_.clear();
    for (const Vertex& vertex : list.vertices)
        colors_.push_back(premultiplied_ ? vertex.color.premultiplied() : vertex.color);

    std::size_t first = 0;
    for (const auto& [material, vertexCount] : list.batches) {
        const SDL_Rect clip = wholePixels(material.clip);
        SDL_RenderSetClipRect(renderer, &clip);

        SDL_Texture* texture = textureFor(material);
        const SDL_BlendMode mode = premultiplied_ ? premultipliedMode(material.blend) : straightMode(material.blend);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);

        const Vertex& vertex = list.vertices[first];
        if (texture || !material.texture)
            SDL_RenderGeometryRaw(renderer, texture, &vertex.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&colors_[first]), sizeof(Pixel), &vertex.u,
                                  sizeof(Vertex), vertexCount, nullptr, 0, 0);
        first += static_cast<std::size_t>(vertexCount);
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    ++framesPresented_;
}

Bitmap Renderer::readPixels() const {
    const Size size = outputSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_Surface* surface = bitmap.surface();
    SDL_RenderReadPixels(renderer_.get(), nullptr, surface->format->format, surface->pixels, surface->pitch);
    return bitmap;
}

std::size_t Renderer::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [source, copies] : textures_) {
        for (const Texture& texture : copies) {
            int width = 0, height = 0;
            SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
            bytes += static_cast<std::size_t>(width * height) * sizeof(Pixel);
        }
    }
    return bytes;
}

SDL_Texture* Renderer::textureFor(const Material& material) {
    if (!material.texture)
        return nullptr;

    std::vector<Texture>& copies = textures_[material.texture];
    if (copies.empty()) {
        Bitmap bitmap = material.texture->pixels();
        if (premultiplied_)
            bitmap.premultiply();
        copies.push_back(upload(bitmap));
        // SDL has no mipmaps, and an icon drawn at a quarter of its size would sparkle without these.
        while (material.texture->shrinks() && copies.size() <= maxReducedCopies) {
            bitmap = bitmap.halved();
            copies.push_back(upload(bitmap));
        }
    }
    return copies[std::min(static_cast<std::size_t>(material.reduction), copies.size() - 1)].get();
}

Renderer::Texture Renderer::upload(const Bitmap& bitmap) const {
    const SDL_Surface* surface = bitmap.surface();
    Texture texture(
        SDL_CreateTexture(renderer_.get(), surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h),
        SDL_DestroyTexture);
    if (texture) { // Null when it is larger than the graphics card allows: it is then left out of the picture.
        SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

} // namespace duskhold::platform
