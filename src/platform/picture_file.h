#pragma once

// JPEG and PNG files, told apart by their content. Safe from any thread.

#include "platform/bitmap.h"
#include "platform/planar_bitmap.h"

#include <filesystem>
#include <optional>

namespace duskhold::platform {

/// In pixels, from the header alone. Nothing when the file is missing, no picture, or absurdly large.
std::optional<Size> pictureSize(const std::filesystem::path& file);

/// Nothing in the same cases, and when the file is damaged further in.
std::optional<Bitmap> decodePicture(const std::filesystem::path& file);

/// Nothing, too, unless the file is a JPEG that is laid out as a PlanarBitmap is.
std::optional<PlanarBitmap> decodePlanarPicture(const std::filesystem::path& file);

/// For an opaque bitmap, such as a frame.
[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace duskhold::platform
