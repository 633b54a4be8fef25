#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Surface;

namespace duskhold::platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Pixel premultiplied() const {
        const auto scaled = [this](int value) { return static_cast<std::uint8_t>((value * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in main memory, four bytes each.
class Bitmap {
public:
    /// Fully transparent.
    Bitmap(int width, int height);

    /// Takes the surface over, converting it if need be.
    explicit Bitmap(SDL_Surface* surface);

    /// Nothing when the file is missing or does not decode.
    static std::optional<Bitmap> load(const std::filesystem::path& file);

    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    int width() const;
    int height() const;
    Size size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
    Pixel* row(int y);
    const Pixel* row(int y) const;

    /// Copies another bitmap in, with its top left corner there.
    void paste(const Bitmap& other, int x, int y);

    /// Multiplies each colour by its opacity, so that filtering leaves no fringe around transparent parts.
    void premultiply();

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    SDL_Surface* surface() const { return surface_.get(); }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

} // namespace duskhold::platform
