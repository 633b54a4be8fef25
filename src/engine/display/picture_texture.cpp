/*
 * Decodes one picture file in the background into the bitmaps that become its texture. The future
 * runs the decoding once; decodes() collects the result and remembers whether there was any, and
 * takeLevels() moves the bitmaps out. After that the levels are gone, while decodes() keeps its
 * answer.
 */
#include "engine/display/picture_texture.h"

#include "platform/picture_file.h"

#include <utility>

namespace duskhold {
namespace {

using Kind = PictureTexture::Kind;
using platform::Bitmap;

constexpr std::size_t reducedCopies = 3;

PictureTexture::Levels decodeLevels(const std::filesystem::path& file, Kind kind) {
    PictureTexture::Levels levels;
    if (auto planar = kind == Kind::Backdrop ? platform::decodePlanarPicture(file) : std::nullopt)
        levels.push_back(std::move(*planar));
    else if (std::optional<Bitmap> whole = platform::decodePicture(file))
        levels.push_back(kind == Kind::Reduced ? whole->halved() : std::move(*whole));

    // The first copy is already halved, so two more rounds give a quarter and an eighth.
    while (kind == Kind::Reduced && !levels.empty() && levels.size() < reducedCopies)
        levels.push_back(std::get<Bitmap>(levels.back()).halved());
    return levels;
}

} // namespace

void PictureTexture::prefetch() {
    if (!started())
        decoding_ = std::async(std::launch::async, decodeLevels, file_, kind_);
}

bool PictureTexture::decodes() {
    if (!decodes_) {
        prefetch();
        // get() empties the future, so from here on decodes_ is what keeps started() true.
        levels_ = decoding_.get();
        decodes_ = !levels_.empty();
    }
    return *decodes_;
}

PictureTexture::Levels PictureTexture::takeLevels() {
    return decodes() ? std::exchange(levels_, {}) : Levels{};
}

} // namespace duskhold
