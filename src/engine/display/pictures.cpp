/*
 * Looks up pictures by file name, and shares one Picture among all who use it at the same time.
 * load() goes through sizeOf(), which checks the path, reads the size and makes the entry that
 * load() then fills. The entry holds the Picture only weakly: it outlives it and keeps the size,
 * and a later load() makes a new Picture.
 */
#include "engine/display/pictures.h"

#include "base/path.h"
#include "engine/display/picture_texture.h"
#include "platform/picture_file.h"

namespace duskhold {
namespace {

using Kind = PictureTexture::Kind;

/// A picture this large fills the window, or most of it.
bool isBackdrop(Size size) {
    // 1280 by 960 is 1,228,800 pixels and counts; 1200 by 1000 is exactly the limit and does not.
    return size.width * size.height > 1.2e6;
}

} // namespace

Picture::Picture(const std::filesystem::path& file, Size size)
    : size_(size), whole_(std::make_shared<PictureTexture>(file, isBackdrop(size) ? Kind::Backdrop : Kind::Whole)),
      reduced_(isBackdrop(size) ? nullptr : std::make_shared<PictureTexture>(file, Kind::Reduced)) {}

bool Picture::decodes() const {
    // Asks the reduced copies as long as the whole picture has not been started, so that a mere
    // check does not set off the larger decoding.
    return (reduced_ && !whole_->started() ? reduced_ : whole_)->decodes();
}

std::optional<Size> Pictures::sizeOf(const std::string& file) {
    auto entry = known_.find(file);
    if (entry == known_.end()) {
        const auto size = staysInsideFolder(file) ? platform::pictureSize(assets_ / file) : std::nullopt;
        if (!size)
            return std::nullopt;
        entry = known_.emplace(file, Entry{*size, {}}).first;
    }
    return entry->second.size;
}

std::shared_ptr<Picture> Pictures::load(const std::string& file) {
    if (!sizeOf(file))
        return nullptr;
    auto entry = known_.find(file);
    std::shared_ptr<Picture> picture = entry->second.picture.lock();
    if (!picture)
        entry->second.picture = picture = std::make_shared<Picture>(assets_ / file, entry->second.size);
    if (prefetchesBackdrops && isBackdrop(picture->size()))
        picture->whole()->prefetch();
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
