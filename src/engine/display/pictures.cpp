#include "engine/display/pictures.h"

#include "base/path.h"
#include "platform/picture_file.h"

#include <utility>

namespace duskhold {
namespace {

constexpr std::size_t reducedCopies = 3;

/// A picture this large fills the window, or most of it.
bool isBackdrop(Size size) {
    return size.width * size.height > 1.2e6;
}

Picture::Levels decodeLevels(const std::filesystem::path& file) {
    Picture::Levels levels;
    std::optional<platform::Bitmap> whole = platform::decodePicture(file);
    if (!whole)
        return levels;
    const bool isSprite = !isBackdrop(whole->size());
    levels.push_back(std::move(*whole));
    // SDL has no mipmaps, and an icon drawn at a quarter of its size would sparkle without these.
    while (isSprite && levels.size() <= reducedCopies)
        levels.push_back(levels.back().halved());
    return levels;
}

} // namespace

void Picture::prefetch() {
    if (!decodes_ && !decoding_.valid())
        decoding_ = std::async(std::launch::async, decodeLevels, path_);
}

bool Picture::decodes() {
    if (!decodes_) {
        prefetch();
        levels_ = decoding_.get();
        decodes_ = !levels_.empty();
    }
    return *decodes_;
}

Picture::Levels Picture::takeLevels() {
    return decodes() ? std::exchange(levels_, {}) : Levels{};
}

std::shared_ptr<Picture> Pictures::load(const std::string& file) {
    auto entry = known_.find(file);
    if (entry == known_.end()) {
        const auto size = staysInsideFolder(file) ? platform::pictureSize(assets_ / file) : std::nullopt;
        if (!size)
            return nullptr;
        entry = known_.emplace(file, Entry{*size, {}}).first;
    }

    std::shared_ptr<Picture> picture = entry->second.picture.lock();
    if (!picture)
        entry->second.picture = picture = std::make_shared<Picture>(assets_ / file, entry->second.size);
    if (prefetchesBackdrops && isBackdrop(picture->size()))
        picture->prefetch();
    return picture;
}

void Pictures::keep(const std::string& file) {
    kept_.insert(load(file));
}

double Pictures::textureBytes() const {
    constexpr double bytesPerPixel = 4;
    double bytes = 0;
    for (const auto& [file, entry] : known_)
        if (!entry.picture.expired())
            bytes += entry.size.width * entry.size.height * bytesPerPixel;
    return bytes;
}

} // namespace duskhold
