#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace duskhold {

/// A picture file. It is decoded when it is first drawn, on a thread of its own, so that a screen's pictures take
/// no longer together than the largest does alone. Its texture lives while anything holds the Picture.
class Picture : public platform::TextureSource {
public:
    Picture(std::filesystem::path path, Size size) : path_(std::move(path)), size_(size) {}

    /// In pixels.
    Size size() const { return size_; }

    /// Starts the decoding, unless that has been done.
    void prefetch();

    /// Waits for the decoding. A picture that is damaged behind its header draws nothing.
    bool decodes();

    Levels takeLevels() override;

private:
    std::filesystem::path path_;
    Size size_;
    std::future<Levels> decoding_;
    Levels levels_;
    std::optional<bool> decodes_;
};

/// Loads pictures from the assets, each once for as long as it is in use.
class Pictures {
public:
    explicit Pictures(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Null when the file is missing, is no picture or lies outside the assets.
    std::shared_ptr<Picture> load(const std::string& file);

    /// Holds a picture from now on, for one that is shown too often to decode each time.
    void keep(const std::string& file);

    /// Whether a backdrop starts decoding as it is loaded, while the rest of its screen is still being built. For
    /// whoever draws every frame; to a script that seldom looks, it would be waste.
    bool prefetchesBackdrops = false;

    /// What the pictures in use take up as textures.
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
