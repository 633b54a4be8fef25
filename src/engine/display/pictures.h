#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace duskhold {

class PictureTexture;

/// A picture file. Its textures live while anything holds the Picture.
class Picture {
public:
    Picture(const std::filesystem::path& file, Size size);

    /// In pixels.
    Size size() const { return size_; }

    const std::shared_ptr<PictureTexture>& whole() const { return whole_; }

    /// SDL has no mipmaps, and an icon drawn at a quarter of its size would sparkle without these smaller copies. Most
    /// sprites need nothing else except on a very large screen, and are never held whole. Null for a backdrop.
    const std::shared_ptr<PictureTexture>& reduced() const { return reduced_; }

    /// Waits for the decoding. A picture that is damaged behind its header draws nothing.
    bool decodes() const;

private:
    Size size_;
    std::shared_ptr<PictureTexture> whole_;
    std::shared_ptr<PictureTexture> reduced_;
};

/// Loads pictures from the assets, each once for as long as it is in use.
class Pictures {
public:
    explicit Pictures(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Null when the file is missing, is no picture or lies outside the assets.
    std::shared_ptr<Picture> load(const std::string& file);

    /// In pixels, from the file's header alone; nothing when load() would give null.
    std::optional<Size> sizeOf(const std::string& file);

    /// Holds a picture from now on, for one that is shown too often to decode each time.
    void keep(const std::string& file);

    /// Whether a backdrop starts decoding as it is loaded, while the rest of its screen is still being built. For
    /// whoever draws every frame; to a script that seldom looks, it would be waste.
    bool prefetchesBackdrops = false;

    /// What the pictures in use would take up as textures, whole and at four bytes a pixel.
    double textureBytes() const;

private:
    struct Entry {
        Size size;
        std::weak_ptr<Picture> picture;
    };

    std::filesystem::path assets_;
    std::map<std::string, Entry> known_;
    std::set<std::shared_ptr<Picture>> kept_;
};

} // namespace duskhold
