/*
 * Copies bitmaps into one another and halves them by averaging blocks of two by two pixels.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <bit>

namespace duskhold::platform {
namespace {

/// Two channels at a time, each with a byte of room above it for the sum.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Adding 2 before dividing by 4 rounds to nearest: 1, 2, 2 and 2 sum to 7, and 9 / 4 gives 2.
    // The largest sum, 4 * 255 + 2 = 1022, stays within its 16 bits.
    constexpr std::uint32_t everyOtherByte = 0x00FF00FF, rounding = 0x00020002;
    const auto meanOfTwoChannels = [&](int shift) {
        const auto channels = [&](Pixel pixel) {
            return std::bit_cast<std::uint32_t>(pixel) >> shift & everyOtherByte;
        };
        // The division pushes low bits of the upper channel into the spare byte below it, and the
        // mask clears them.
        return ((channels(a) + channels(b) + channels(c) + channels(d) + rounding) / 4 & everyOtherByte) << shift;
    };
    return std::bit_cast<Pixel>(meanOfTwoChannels(0) | meanOfTwoChannels(8));
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    for (int line = 0; line < other.height_; ++line)
        std::copy_n(other.row(line), other.width_, row(y + line) + x);
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up: a width of 5 gives 3, two from pairs and one from the last column alone.
    // An odd last row is likewise averaged with itself.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    const int pairs = width_ / 2, last = width_ - 1;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height_ - 1));
        Pixel* out = half.row(y);
        for (int x = 0; x < pairs; ++x)
            out[x] = mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        if (pairs < half.width_)
            out[pairs] = mean(upper[last], upper[last], lower[last], lower[last]);
    }
    return half;
}

} // namespace duskhold::platform
