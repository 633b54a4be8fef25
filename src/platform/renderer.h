#pragma once

#include "platform/c_handle.h"
#include "platform/draw_list.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace duskhold::platform {

/// Draws lists into a window, and keeps the textures they name for as long as their sources live.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);

    Size outputSize() const;

    /// Draws the list on black, unseen until present().
    void draw(const DrawList& list);
    void present();

    /// What was drawn and not yet presented.
    Bitmap readPixels() const;

    std::size_t framesPresented() const { return framesPresented_; }

private:
    static void destroyRenderer(SDL_Renderer* renderer);
    static void destroyTexture(SDL_Texture* texture);
    using Texture = CHandle<SDL_Texture, destroyTexture>;

    SDL_Texture* textureFor(const Material& material);
    Texture upload(Bitmap bitmap) const;
    Texture upload(PlanarBitmap bitmap) const;
    Texture upload(std::uint32_t format, int width, int height, const void* pixels, int bytesPerRow) const;

    CHandle<SDL_Renderer, destroyRenderer> renderer_;

    /// Screen blending needs premultiplied colours and blend modes of our own, which the software renderer lacks.
    bool premultiplied_;

    /// Each source's texture, followed by its reduced copies.
    std::map<std::weak_ptr<TextureSource>, std::vector<Texture>, std::owner_less<>> textures_;
    std::vector<Vertex> vertices_; ///< The list's, as this renderer needs them.
    std::size_t framesPresented_ = 0;
};

} // namespace duskhold::platform
