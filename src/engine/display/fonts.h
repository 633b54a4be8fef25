#pragma once

#include "engine/display/font.h"
#include "platform/draw_list.h"
#include "platform/font_files.h"
#include "platform/typeface.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace duskhold {

/// One line of text, rasterised at one size.
class LineRaster : public platform::TextureSource {
public:
    LineRaster(platform::Typeface::Rendering rendering, double pixelSize);

    const double pixelSize;
    const Size size;
    const double baseline;

    Levels takeLevels() override { return std::move(levels_); }

private:
    Levels levels_;
};

/// The installed faces behind the game's fonts. A character that a face lacks is taken from a fallback face. Measures
/// are fractions of the font size.
class Fonts {
public:
    /// Throws std::runtime_error, naming the package to install, when a face is missing.
    Fonts();

    double width(Font of, const std::string& text);
    double ascent(Font of) const { return faces_.at(of).ascent(); }
    double lineHeight(Font of) const { return faces_.at(of).lineHeight(); }

    /// Texts that are alike and on the screen together share one raster.
    std::shared_ptr<LineRaster> rasterise(Font of, const std::string& text, double pixelSize);

private:
    explicit Fonts(const platform::FontFinder& finder);

    struct Run {
        platform::Typeface* face;
        std::string text;
    };

    std::vector<Run> runs(Font of, const std::string& text);

    std::map<Font, platform::Typeface> faces_;
    platform::Typeface fallback_;
    std::map<Font, std::unordered_map<std::string, double>> widths_;
    std::map<std::tuple<Font, double, std::string>, std::weak_ptr<LineRaster>> rasters_;
};

} // namespace duskhold
