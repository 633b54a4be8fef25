/*
 * Reads JPEG and PNG files through TurboJPEG and libpng behind one small decoder interface, and
 * writes bitmaps as PNG. `open` loads the whole file, picks the decoder by its first bytes and
 * lets its constructor read the header, so the size is known and checked before memory for pixels
 * is taken. The public functions then stop at the size or ask the same decoder for pixels or
 * planes. Each call makes its own decoder, so calls share no state.
 */
#include "platform/picture_file.h"

#include "platform/c_handle.h"
#include "platform/files.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>

namespace duskhold::platform {
namespace {

/// A header can claim any size, and the memory is taken on its word.
constexpr int longestSide = 8192;

class Decoder {
public:
    virtual ~Decoder() = default;

    /// Both 0 when the header could not be read.
    int width = 0;
    int height = 0;

    // Call it once at most, with a bitmap of exactly `width` by `height`: libpng gives up its
    // reading state when it finishes.
    virtual bool decodeInto(Bitmap& bitmap) = 0;
    virtual std::optional<PlanarBitmap> decodePlanes() { return std::nullopt; }
};

class JpegDecoder final : public Decoder {
public:
    explicit JpegDecoder(std::string bytes) : bytes_(std::move(bytes)) {
        // `library_` is declared last but is already set up when this body runs. Zero sides are
        // how a failed header reaches `open`.
        if (tjDecompressHeader3(library_.get(), data(), bytes_.size(), &width, &height, &sampling_, &colors_) != 0)
            width = height = 0;
    }

    bool decodeInto(Bitmap& bitmap) override {
        // JPEG has no transparency and the library fills alpha with 255, so nothing needs
        // premultiplying.
        return tjDecompress2(library_.get(), data(), bytes_.size(), &bitmap.row(0)->r, width, bitmap.bytesPerRow(),
                             height, TJPF_RGBA, 0) == 0;
    }

    std::optional<PlanarBitmap> decodePlanes() override {
        // Only this layout matches PlanarBitmap without converting. A picture of 640 by 480 has
        // 307200 brightness values and two planes of 320 by 240, 460800 bytes in all, which is 640
        // · 480 · 3 / 2. An odd side would need planes rounded up, and the sum would no longer
        // fit.
        if (sampling_ != TJSAMP_420 || colors_ != TJCS_YCbCr || width % 2 != 0 || height % 2 != 0)
            return std::nullopt;
        constexpr int rowAlignment = 1;
        PlanarBitmap bitmap(width, height);
        if (tjDecompressToYUV2(library_.get(), data(), bytes_.size(), bitmap.planes.data(), width, rowAlignment, height,
                               0) != 0)
            return std::nullopt;
        return bitmap;
    }

private:
    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes_.data()); }

    std::string bytes_;
    int sampling_ = 0;
    int colors_ = 0;
    CHandle<void, tjDestroy> library_{tjInitDecompress()};
};

class PngDecoder final : public Decoder {
public:
    explicit PngDecoder(std::string bytes) : bytes_(std::move(bytes)) {
        // Libpng keeps a pointer to these bytes and reads the pixels from them later, so `bytes_`
        // has to live unchanged as long as `image_`.
        if (png_image_begin_read_from_memory(&image_, bytes_.data(), bytes_.size())) {
            width = static_cast<int>(image_.width);
            height = static_cast<int>(image_.height);
        }
    }

    bool decodeInto(Bitmap& bitmap) override {
        // Until one of the two functions sets it, `format` still describes the file as the header
        // gave it.
        return image_.format & PNG_FORMAT_FLAG_COLORMAP ? decodeIndexed(bitmap) : decodeFullColor(bitmap);
    }

private:
    bool decodeFullColor(Bitmap& bitmap) {
        image_.format = PNG_FORMAT_RGBA;
        // The stride of 0 means rows that follow each other without gaps, which is also how the
        // transform below walks them.
        if (!png_image_finish_read(&image_, nullptr, bitmap.row(0), 0, nullptr))
            return false;
        std::ranges::transform(bitmap.pixels(), bitmap.row(0), &Pixel::premultiplied);
        return true;
    }

    /// Several times as fast as having the library expand the pixels, and only the palette needs multiplying.
    bool decodeIndexed(Bitmap& bitmap) {
        image_.format = PNG_FORMAT_RGBA_COLORMAP;
        // An index is one byte, so 256 entries cover each value it can have.
        std::array<Pixel, 256> palette;
        std::vector<std::uint8_t> indices(bitmap.pixels().size());
        if (!png_image_finish_read(&image_, nullptr, indices.data(), 0, palette.data()))
            return false;
        std::ranges::transform(palette, palette.begin(), &Pixel::premultiplied);
        std::ranges::transform(indices, bitmap.row(0), [&](std::uint8_t index) { return palette[index]; });
        return true;
    }

    std::string bytes_;
    png_image image_{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state when only the header was read, as for `pictureSize`. It points at
    // `image_`, so the decoder must stay where it was made.
    CHandle<png_image, png_image_free> reading_{&image_};
};

std::unique_ptr<Decoder> open(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes)
        return nullptr;
    std::unique_ptr<Decoder> decoder;
    if (bytes->starts_with("\x89PNG"))
        decoder = std::make_unique<PngDecoder>(std::move(*bytes));
    else
        decoder = std::make_unique<JpegDecoder>(std::move(*bytes));
    const auto [shorter, longer] = std::minmax(decoder->width, decoder->height);
    // A failed header has a `shorter` of 0, and 9000 by 100 is refused for its `longer`. The limit
    // also keeps PlanarBitmap's int arithmetic in range: 8192 · 8192 · 3 is 201326592.
    return shorter > 0 && longer <= longestSide ? std::move(decoder) : nullptr;
}

} // namespace

std::optional<Size> pictureSize(const std::filesystem::path& file) {
    if (const auto decoder = open(file))
        return Size{static_cast<double>(decoder->width), static_cast<double>(decoder->height)};
    return std::nullopt;
}

std::optional<Bitmap> decodePicture(const std::filesystem::path& file) {
    if (const auto decoder = open(file))
        if (Bitmap bitmap(decoder->width, decoder->height); decoder->decodeInto(bitmap))
            return bitmap;
    return std::nullopt;
}

std::optional<PlanarBitmap> decodePlanarPicture(const std::filesystem::path& file) {
    const auto decoder = open(file);
    // A PNG ends up with nothing here, through the base class.
    return decoder ? decoder->decodePlanes() : std::nullopt;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // This format means colours not multiplied by alpha, while decoded bitmaps hold multiplied
    // ones; the two agree only where alpha is full.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, file.c_str(), 0, bitmap.row(0), 0, nullptr) != 0;
}

} // namespace duskhold::platform
