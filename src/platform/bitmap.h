#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Surface;

namespace duskhold::platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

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
    Pixel* row(int y);
    const Pixel* row(int y) const;

    /// Multiplies each colour by its opacity, so that filtering leaves no fringe around transparent parts.
    void premultiply();

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    SDL_Surface* surface() const { return surface_.get(); }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

} // namespace duskhold::platform
