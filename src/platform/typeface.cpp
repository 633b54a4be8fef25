#include "platform/typeface.h"

#include "base/text.h"
#include "platform/files.h"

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

constexpr std::size_t sizesKept = 6;

/// The library draws white with the coverage as its opacity, which is the top byte of a pixel.
Bitmap whiteWhereCovered(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        std::transform(row, row + surface.w, bitmap.row(y), [](std::uint32_t pixel) {
            const auto coverage = static_cast<std::uint8_t>(pixel >> 24);
            return Pixel{coverage, coverage, coverage, coverage};
        });
    }
    return bitmap;
}

} // namespace

Typeface::Handle Typeface::open() const {
    TTF_Init(); // Counted: each font holds the library open.
    Handle font(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), true, measuringSize));
    if (!font)
        TTF_Quit();
    return font;
}

void Typeface::close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

Typeface::Typeface(const std::filesystem::path& file) : bytes_(readFile(file).value_or("")), measuring_(open()) {
    if (!measuring_)
        throw std::runtime_error("cannot read the font " + file.string());
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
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

TTF_Font* Typeface::atSize(int points) {
    auto copy = std::ranges::find(rendering_, points, &std::pair<int, Handle>::first);
    if (copy == rendering_.end()) {
        if (rendering_.size() < sizesKept)
            rendering_.emplace(rendering_.begin(), 0, open());
        copy = rendering_.begin();
        copy->first = points;
        TTF_SetFontHinting(copy->second.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontSizeDPI(copy->second.get(), points, resolution, resolution);
    }
    std::rotate(copy, copy + 1, rendering_.end());
    return rendering_.back().second.get();
}

Typeface::Rendering Typeface::render(const std::string& text, double pixelSize) {
    TTF_Font* font = atSize(std::max(stepsPerPixel, static_cast<int>(std::lround(pixelSize * stepsPerPixel))));
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    if (!surface) // Nothing in the text has any width.
        return {Bitmap(1, 1), 0};

    // A letter taller than the font's ascent pushes the whole line down in the surface.
    int baseline = TTF_FontAscent(font);
    for (const std::string_view character : characters(text)) {
        int top = 0;
        if (TTF_GlyphMetrics32(font, codePoint(character), nullptr, nullptr, nullptr, &top, nullptr) == 0)
            baseline = std::max(baseline, top);
    }
    return {whiteWhereCovered(*surface), baseline};
}

} // namespace duskhold::platform
