#include "platform/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duskhold::platform {
namespace {

/// Large enough that rounding to whole pixels does not show in a measure.
constexpr int measuringSize = 512;

/// The library takes whole points; at this resolution a point is a quarter of a pixel.
constexpr int stepsPerPixel = 4;
constexpr int resolution = 72 / stepsPerPixel;

void close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace

Typeface::Handle Typeface::open(const std::filesystem::path& file) {
    TTF_Init(); // Counted: each font holds the library open.
    Handle font(TTF_OpenFont(file.c_str(), measuringSize), close);
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("cannot read the font " + file.string());
    }
    return font;
}

Typeface::Typeface(const std::filesystem::path& file) : measuring_(open(file)), rendering_(open(file)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(rendering_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

bool Typeface::has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring_.get(), character) != 0;
}

double Typeface::width(const std::string& text) const {
    int pixels = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &pixels, nullptr);
    return static_cast<double>(pixels) / measuringSize;
}

double Typeface::ascent() const {
    return static_cast<double>(TTF_FontAscent(measuring_.get())) / measuringSize;
}

double Typeface::lineHeight() const {
    return static_cast<double>(TTF_FontHeight(measuring_.get())) / measuringSize;
}

Typeface::Rendering Typeface::render(const std::string& text, double pixelSize) {
    TTF_Font* font = rendering_.get();
    const int points = std::max(stepsPerPixel, static_cast<int>(std::lround(pixelSize * stepsPerPixel)));
    if (points != renderingSize_)
        TTF_SetFontSizeDPI(font, renderingSize_ = points, resolution, resolution);

    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface) // Nothing in the text has any width.
        return {Bitmap(1, 1), 0};

    // A letter taller than the font's ascent pushes the whole line down in the surface.
    int baseline = TTF_FontAscent(font);
    for (const unsigned char byte : text) {
        int top = 0;
        if (byte < 0x80 && TTF_GlyphMetrics32(font, byte, nullptr, nullptr, nullptr, &top, nullptr) == 0)
            baseline = std::max(baseline, top);
    }
    return {Bitmap(surface), baseline};
}

} // namespace duskhold::platform
