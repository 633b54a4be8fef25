/*
 * Finds the installed faces, then measures and rasterises lines of text with them. Both width and
 * rasterise split the text with runs, so that measuring and drawing choose the same face for a
 * character. Widths are remembered by font and text; rasters are referred to weakly, so they live
 * only as long as some caller holds them.
 */
#include "engine/display/fonts.h"

#include "base/text.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace duskhold {
namespace {

using platform::Bitmap;
using platform::Typeface;

struct Face {
    const char* postScriptName; ///< The face's own name, which is the same wherever it is installed.
    const char* package;        ///< Debian's, which holds it.
};

// Each Font needs a row here, since lookups go through faces_.at, which throws for one that is
// absent.
constexpr std::pair<Font, Face> faceOfFont[] = {
    {Font::Scary, {"Because-We-Connect", "fonts-bwht"}},
    {Font::Body, {"Cabin-Regular", "fonts-cabin"}},
    {Font::BodyBold, {"Cabin-SemiBold", "fonts-cabin"}},
    {Font::Clean, {"Quicksand-Medium", "fonts-quicksand"}},
    {Font::Writing, {"KaushanScript-Regular", "fonts-kaushanscript"}},
};
constexpr Face fallbackFace{"Dosis-Medium", "fonts-dosis"};

// Counted for each font; a font that reaches it forgets all its widths and starts again.
constexpr std::size_t maxRememberedWidths = 4096;

std::filesystem::path locate(const platform::FontFinder& finder, const Face& face) {
    if (auto file = finder.find(face.postScriptName))
        return std::move(*file);
    throw std::runtime_error(
        fmt::format("the font {} is missing: install the package {}", face.postScriptName, face.package));
}

/// The two side by side, on one baseline.
Typeface::Rendering joined(const Typeface::Rendering& left, const Typeface::Rendering& right) {
    // With heights 20 and 24 and baselines 15 and 18, the result has baseline 18 and height 18 + 6
    // = 24, and the left piece is pasted 3 down.
    const int baseline = std::max(left.baseline, right.baseline);
    const int descent = std::max(left.bitmap.height() - left.baseline, right.bitmap.height() - right.baseline);
    Bitmap both(left.bitmap.width() + right.bitmap.width(), baseline + descent);
    both.paste(left.bitmap, 0, baseline - left.baseline);
    both.paste(right.bitmap, left.bitmap.width(), baseline - right.baseline);
    return {std::move(both), baseline};
}

} // namespace

LineRaster::LineRaster(Typeface::Rendering rendering, double rasterSize)
    : pixelSize(rasterSize), size(rendering.bitmap.size()), baseline(rendering.baseline) {
    // Moved only now, after size and baseline were read from the rendering.
    levels_.push_back(std::move(rendering.bitmap));
}

Fonts::Fonts() : Fonts(platform::FontFinder()) {}

Fonts::Fonts(const platform::FontFinder& finder) : fallback_(locate(finder, fallbackFace)) {
    for (const auto& [name, face] : faceOfFont)
        faces_.emplace(name, locate(finder, face));
}

double Fonts::width(Font of, const std::string& text) {
    auto& remembered = widths_[of];
    if (const auto known = remembered.find(text); known != remembered.end())
        return known->second;
    if (remembered.size() >= maxRememberedWidths)
        remembered.clear();

    double sum = 0;
    for (const Run& run : runs(of, text))
        sum += run.face->width(run.text);
    return remembered[text] = sum;
}

std::shared_ptr<LineRaster> Fonts::rasterise(Font of, const std::string& text, double pixelSize) {
    // Clears out entries whose raster nobody holds, or every text ever shown would keep its key.
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<LineRaster>& shared = rasters_[{of, pixelSize, text}];
    if (!shared.expired())
        return shared.lock();

    std::optional<Typeface::Rendering> line;
    for (const Run& run : runs(of, text)) {
        Typeface::Rendering piece = run.face->render(run.text, pixelSize);
        line = line ? joined(*line, piece) : std::move(piece);
    }
    // Text without characters gives no runs, and so a null raster that callers must expect.
    const auto raster = line ? std::make_shared<LineRaster>(std::move(*line), pixelSize) : nullptr;
    shared = raster;
    return raster;
}

std::vector<Fonts::Run> Fonts::runs(Font of, const std::string& text) {
    Typeface& own = faces_.at(of);
    std::vector<Run> result;
    for (const std::string_view character : characters(text)) {
        const char32_t code = codePoint(character);
        // A character that neither face has stays with the font's own, so it does not split the
        // run.
        Typeface* face = own.has(code) || !fallback_.has(code) ? &own : &fallback_;
        if (result.empty() || result.back().face != face)
            result.push_back({face, {}});
        result.back().text += character;
    }
    return result;
}

} // namespace duskhold
