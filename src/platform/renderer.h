#pragma once

#include "platform/c_handle.h"
#include "platform/draw_list.h"
#include "platform/list_print.h"

#include <map>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace duskhold::platform {

/// Draws lists into a window, and keeps the textures they name for as long as their sources live.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    Size outputSize() const;

    /// Draws the list on black, unseen until present().
    void draw(const DrawList& list);

    /// The window has lost its picture: the next list is drawn whole.
    void invalidate() { drawn_ = {}; }
    void present();

    /// What was drawn and not yet presented.
    Bitmap readPixels() const;

    std::size_t framesPresented() const { return framesPresented_; }

private:
    static void destroyRenderer(SDL_Renderer* renderer);
    static void destroyTexture(SDL_Texture* texture);
    using Texture = CHandle<SDL_Texture, destroyTexture>;

    /// Forgets the still once the list no longer begins with it, and takes a new one when more has come to rest.
    void keepStill(const DrawList& list, const ListPrint& print, Size size);
    /// Draws the area again, from a patch of the still where it can.
    void repaint(const DrawList& list, const SDL_Rect& area, Size size);
    /// Where the list differs from the one drawn before: between the batches that the two share at their front and
    /// those they share at their back.
    std::vector<SDL_Rect> changedAreas(const ListPrint& print, std::size_t front, Size size) const;
    /// Those of the list's batches, with the pixel at `origin` as the target's top left corner.
    void drawBatches(const DrawList& list, std::size_t first, std::size_t end, const SDL_Rect* within,
                     Point origin = {});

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

    /// Without a graphics card a frame costs the processor for every pixel it covers, and a picture that fills the
    /// window costs the most. Drawing in software, the picture stays in the window's buffer from one frame to the next,
    /// so only the places where the list has changed are drawn again: a map under its fires, a room under its glow.
    bool repaintsInPlace_ = false;
    ListPrint drawn_; ///< The last list drawn, unless the window has lost it since.
    Size drawnSize_;

    /// The front of the list that stays as it was, the map or the room: where things go on moving over it, it is drawn
    /// once into patches and copied from there. Not at once, since what only fades in, as the title does, would keep
    /// its patches for nothing.
    struct Patch;
    struct Still {
        ListPrint print;
        std::vector<Patch> patches;
        int framesOver = 0;
    };
    static constexpr int framesBeforePatches = 180;
    const Patch* patchOver(const DrawList& list, const SDL_Rect& area, Size size);
    Still still_;
    std::vector<Vertex> moved_; ///< A batch's, when it is drawn into a patch.

    std::size_t framesPresented_ = 0;
};

} // namespace duskhold::platform
