#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <future>
#include <optional>

namespace duskhold {

/// One way of decoding a picture file. It is done when first needed, on a thread of its own, so that a screen's
/// pictures take no longer together than the largest does alone.
class PictureTexture : public platform::TextureSource {
public:
    enum class Kind {
        Whole,
        Backdrop, ///< Whole, and planar where the file allows.
        Reduced,  ///< At a half, a quarter and an eighth of its size.
    };

    PictureTexture(std::filesystem::path file, Kind kind) : file_(std::move(file)), kind_(kind) {}

    /// Starts the decoding, unless that has been done.
    void prefetch();
    bool started() const { return decodes_ || decoding_.valid(); }

    /// Waits for the decoding.
    bool decodes();

    Levels takeLevels() override;

private:
    std::filesystem::path file_;
    Kind kind_;
    std::future<Levels> decoding_;
    Levels levels_;
    std::optional<bool> decodes_;
};

} // namespace duskhold
