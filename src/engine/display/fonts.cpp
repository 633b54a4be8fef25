#include "engine/display/fonts.h"

#include <stdexcept>
#include <utility>

namespace duskhold {
namespace {

using platform::Bitmap;
using platform::Typeface;

struct Face {
    const char* file; ///< Under the system's font folder, where Debian puts it.
    const char* package;
};

constexpr std::pair<Font, Face> faceOfFont[] = {
    {Font::Scary, {"opentype/bwht/BecauseWeConnect-Regular.otf", "fonts-bwht"}},
    {Font::Body, {"opentype/cabin/Cabin-Regular.otf", "fonts-cabin"}},
    {Font::BodyBold, {"opentype/cabin/Cabin-SemiBold.otf", "fonts-cabin"}},
    {Font::Clean, {"truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"}},
    {Font::Writing, {"opentype/kaushanscript/KaushanScript-Regular.otf", "fonts-kaushanscript"}},
};
constexpr Face fallbackFace{"opentype/dosis/Dosis-Medium.otf", "fonts-dosis"};

constexpr std::size_t maxRememberedWidths = 4096;

std::filesystem::path locate(const Face& face) {
    const std::filesystem::path folder = "/usr/share/fonts", usual = folder / face.file;
    std::error_code error;
    if (std::filesystem::exists(usual, error))
        return usual;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.path().filename() == usual.filename())
            return entry.path();
    throw std::runtime_error("the font " + usual.filename().string() + " is missing: install " + face.package);
}

/// Takes the first UTF-8 character off the text.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::min<std::size_t>(text.size(), lead < 0xC0   ? 1
                                                                  : lead < 0xE0 ? 2
                                                                  : lead < 0xF0 ? 3
                                                                                : 4);
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1))
        character = character << 6 | (byte & 0x3F);
    text.remove_prefix(length);
    return character;
}

/// The two side by side, on one baseline.
Typeface::Rendering joined(const Typeface::Rendering& left, const Typeface::Rendering& right) {
    const int baseline = std::max(left.baseline, right.baseline);
    const int descent = std::max(left.bitmap.height() - left.baseline, right.bitmap.height() - right.baseline);
    Bitmap both(left.bitmap.width() + right.bitmap.width(), baseline + descent);
    both.paste(left.bitmap, 0, baseline - left.baseline);
    both.paste(right.bitmap, left.bitmap.width(), baseline - right.baseline);
    return {std::move(both), baseline};
}

} // namespace

LineRaster::LineRaster(Typeface::Rendering rendering, double rasterSize)
    : pixelSize(rasterSize), size(rendering.bitmap.size()), baseline(rendering.baseline),
      bitmap_(std::move(rendering.bitmap)) {}

Bitmap LineRaster::pixels() {
    return std::exchange(bitmap_, Bitmap(1, 1));
}

Fonts::Fonts() : fallback_(locate(fallbackFace)) {
    for (const auto& [name, face] : faceOfFont)
        faces_.emplace(name, locate(face));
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
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<LineRaster>& shared = rasters_[{of, pixelSize, text}];
    if (!shared.expired())
        return shared.lock();

    std::optional<Typeface::Rendering> line;
    for (const Run& run : runs(of, text)) {
        Typeface::Rendering piece = run.face->render(run.text, pixelSize);
        line = line ? joined(*line, piece) : std::move(piece);
    }
    const auto raster = line ? std::make_shared<LineRaster>(std::move(*line), pixelSize) : nullptr;
    shared = raster;
    return raster;
}

std::vector<Fonts::Run> Fonts::runs(Font of, const std::string& text) {
    Typeface& own = faces_.at(of);
    std::vector<Run> result;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t character = takeCharacter(rest);
        Typeface* face = own.has(character) || !fallback_.has(character) ? &own : &fallback_;
        if (result.empty() || result.back().face != face)
            result.push_back({face, {}});
        result.back().text += before.substr(0, before.size() - rest.size());
    }
    return result;
}

} // namespace duskhold
