#include "engine/display/pictures.h"

#include "base/path.h"

#include <utility>

namespace duskhold {

using platform::Bitmap;

Picture::Picture(std::filesystem::path path, Size size, std::optional<Bitmap> decoded)
    : path_(std::move(path)), size_(size), decoded_(std::move(decoded)) {}

Bitmap Picture::pixels() {
    std::optional<Bitmap> bitmap = decoded_ ? std::exchange(decoded_, std::nullopt) : Bitmap::load(path_);
    return bitmap ? std::move(*bitmap) : Bitmap(1, 1);
}

bool Picture::shrinks() const {
    // Anything larger is a backdrop, which always fills the window.
    constexpr double largestSprite = 1.5e6;
    return size_.width * size_.height <= largestSprite;
}

std::shared_ptr<Picture> Pictures::load(const std::string& file) {
    if (!staysInsideFolder(file))
        return nullptr;

    std::optional<Bitmap> decoded;
    auto entry = known_.find(file);
    if (entry == known_.end()) {
        decoded = Bitmap::load(assets_ / file);
        if (!decoded)
            return nullptr;
        entry = known_.emplace(file, Entry{decoded->size(), {}}).first;
    }

    // A file that decoded once is not read again until it is really drawn.
    std::shared_ptr<Picture> picture = entry->second.picture.lock();
    if (!picture)
        entry->second.picture = picture =
            std::make_shared<Picture>(assets_ / file, entry->second.size, std::move(decoded));
    return picture;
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
