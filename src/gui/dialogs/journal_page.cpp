#include "gui/dialogs/journal_page.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"

namespace duskhold {
namespace {

constexpr Size nominalSize{911, 720};

// Shares of the picture: its clear paper, the distance between two rings of its binding, and a line between two of
// them that misses the special page's ribbon.
constexpr Box clearPaper{0.065, 0.035, 0.89, 0.915};
constexpr double ringPitch = 0.107;
constexpr double seam = 0.362;
constexpr int ringsBelowSeam = 5;

/// The share of the picture's height to leave out, so that the rest need not be squashed much. It is whole rings.
double surplus(Box box) {
    const double naturalHeight = box.width * nominalSize.height / nominalSize.width;
    const double rings = std::floor((1 - box.height / naturalHeight) / ringPitch);
    return ringPitch * std::clamp<double>(rings, 0, ringsBelowSeam);
}

} // namespace

Box JournalPage::around(Box writing) {
    const double width = writing.width / clearPaper.width;
    const double naturalHeight = width * nominalSize.height / nominalSize.width;
    const double edgeScale = std::max(0.8 * naturalHeight, writing.height / clearPaper.height);
    const double above = clearPaper.y * edgeScale, below = (1 - clearPaper.bottom()) * edgeScale;
    return {writing.x - clearPaper.x * width, writing.y - above, width, above + writing.height + below};
}

JournalPage::JournalPage(Engine& engine, Kind kind, Box box) : Group(engine) {
    const auto file = imagePath(kind == Kind::Special ? "journalbackground4.png" : "journalbackground3.png");
    if (kind == Kind::Plain)
        engine.pictures.keep(file);
    const double leftOut = surplus(box);
    const double unitsPerShare = box.height / (1 - leftOut);

    const auto addBand = [&](double from, double to, double top) {
        auto band = add<Image>(file);
        band->frame = Box{0, from * band->height, band->width, (to - from) * band->height};
        band->width = box.width;
        band->height = (to - from) * unitsPerShare;
        band->place(anchor::topLeft, {box.x, top});
    };
    addBand(0, seam, box.y);
    addBand(seam + leftOut, 1, box.y + seam * unitsPerShare);
}

} // namespace duskhold
