#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace duskhold::platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// With each colour multiplied by the opacity, and the way back.
    Pixel premultiplied() const {
        const auto scaled = [this](int value) { return static_cast<std::uint8_t>((value * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
    Pixel straight() const {
        const auto scaled = [this](int value) { return static_cast<std::uint8_t>(a ? value * 255 / a : 0); };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in main memory, row after row, as the graphics card takes them. They are premultiplied, so that filtering
/// leaves no fringe around transparent parts.
class Bitmap {
public:
    /// Fully transparent.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }

    std::span<Pixel> pixels() { return pixels_; }
    Pixel* row(int y) { return pixels_.data() + y * width_; }
    const Pixel* row(int y) const { return pixels_.data() + y * width_; }

    /// Copies another bitmap in, with its top left corner there. It must fit.
    void paste(const Bitmap& other, int x, int y);

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace duskhold::platform
