#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace duskhold::platform {
namespace {

constexpr auto pixelFormat = SDL_PIXELFORMAT_RGBA32;

std::uint8_t mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

} // namespace

Bitmap::Bitmap(int width, int height) : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat)) {}

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {
    if (surface && surface->format->format != pixelFormat)
        surface_.reset(SDL_ConvertSurfaceFormat(surface, pixelFormat, 0));
    if (!surface_)
        throw std::runtime_error(SDL_GetError());
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    if (SDL_Surface* surface = IMG_Load(file.c_str()))
        return Bitmap(surface);
    return std::nullopt;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(surface_.get(), file.c_str()) == 0;
}

int Bitmap::width() const {
    return surface_->w;
}

int Bitmap::height() const {
    return surface_->h;
}

Pixel* Bitmap::row(int y) {
    return static_cast<Pixel*>(surface_->pixels) + y * (surface_->pitch / static_cast<int>(sizeof(Pixel)));
}

const Pixel* Bitmap::row(int y) const {
    return const_cast<Bitmap*>(this)->row(y);
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    SDL_Rect place{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(other.surface(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(other.surface(), nullptr, surface(), &place);
}

void Bitmap::premultiply() {
    for (int y = 0; y < height(); ++y)
        for (Pixel& pixel : std::span(row(y), static_cast<std::size_t>(width())))
            if (pixel.a != 255)
                pixel = pixel.premultiplied();
}

Bitmap Bitmap::halved() const {
    Bitmap half((width() + 1) / 2, (height() + 1) / 2);
    const int lastColumn = width() - 1, columns = half.width();
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height() - 1));
        Pixel* out = half.row(y);
        for (int x = 0; x < columns; ++x) {
            const int left = 2 * x, right = std::min(left + 1, lastColumn);
            const Pixel a = upper[left], b = upper[right], c = lower[left], d = lower[right];
            out[x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                      mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

} // namespace duskhold::platform
