#pragma once

#include <cstdint>
#include <vector>

namespace duskhold::platform {

/// An opaque picture as a JPEG file keeps it: the brightness of every pixel, then two planes of colour with one value
/// for each square of four. The graphics card works out red, green and blue as it draws. That loses nothing the file
/// had, and takes a byte and a half for a pixel where a Bitmap takes four.
struct PlanarBitmap {
    /// Both must be even.
    PlanarBitmap(int theWidth, int theHeight)
        : width(theWidth), height(theHeight), planes(static_cast<std::size_t>(width * height * 3 / 2)) {}

    int width;
    int height;
    std::vector<std::uint8_t> planes; ///< Y, Cb and Cr, one after the other.
};

} // namespace duskhold::platform
