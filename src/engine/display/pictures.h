#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <map>
#include <string>

namespace duskhold {

/// A picture file that is known to decode. Its texture lives while anything holds the Picture.
class Picture : public platform::TextureSource {
public:
    Picture(std::filesystem::path path, Size size, std::optional<platform::Bitmap> decoded);

    /// In pixels.
    Size size() const { return size_; }

    platform::Bitmap pixels() override;
    bool shrinks() const override;

private:
    std::filesystem::path path_;
    Size size_;
    std::optional<platform::Bitmap> decoded_; ///< Kept from the check that it decodes until the renderer takes it.
};

/// Loads pictures from the assets, each once for as long as it is in use.
class Pictures {
public:
    explicit Pictures(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Null when the file is missing, does not decode or lies outside the assets.
    std::shared_ptr<Picture> load(const std::string& file);

    /// What the pictures in use take up as textures.
    double textureBytes() const;

private:
    struct Entry {
        Size size;
        std::weak_ptr<Picture> picture;
    };

    std::filesystem::path assets_;
    std::map<std::string, Entry> known_;
};

} // namespace duskhold
