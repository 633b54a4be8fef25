#include "engine/display/backdrop.h"

#include "engine/display/canvas.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

Size pictureSizeOf(Engine& engine, const std::string& file) {
    return engine.pictures.sizeOf(file).value_or(Size{1, 1});
}

/// A reflection across one edge of a box, or across none: -1 mirrors about the box's near side, 1 about its far side.
Transform mirror(const Box& box, int across, int down) {
    const auto axis = [](int side, double start, double length) {
        return side < 0 ? 2 * start : side > 0 ? 2 * (start + length) : 0;
    };
    return {{across == 0 ? 1.0 : -1.0, 0},
            {0, down == 0 ? 1.0 : -1.0},
            {axis(across, box.x, box.width), axis(down, box.y, box.height)}};
}

/// The part of `length` that an edge of `bleed` takes, from the near side, the middle or the far side.
std::pair<double, double> edge(int side, double length, double bleed) {
    return side < 0 ? std::pair{0.0, bleed} : side > 0 ? std::pair{length - bleed, bleed} : std::pair{0.0, length};
}

} // namespace

Backdrop::Backdrop(Engine& engine, std::string file, const Box& area, double bleed)
    : Image(engine, file, covering(pictureSizeOf(engine, file), area)), bleed_(bleed) {}

void Backdrop::cover(const Box& area) {
    const Box box = covering(pictureSizeOf(engine(), file()), area);
    width = box.width;
    height = box.height;
    moveTo(box.topLeft());
}

double Backdrop::pictureScale() const {
    return picture() ? width / picture()->size().width : 1;
}

void Backdrop::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    Image::draw(canvas, toPixels, opacity);
    if (bleed_ <= 0 || !picture())
        return;
    const Box box = *localBounds();
    const double bleed = std::min({bleed_, box.width, box.height});
    const double pixels = bleed / pictureScale();
    const Size size = picture()->size();
    // The eight pieces round the picture, each its own edge or corner turned outwards; the canvas skips those that
    // lie wholly off the screen.
    for (int down = -1; down <= 1; ++down)
        for (int across = -1; across <= 1; ++across) {
            if (across == 0 && down == 0)
                continue;
            const auto [frameX, frameWidth] = edge(across, size.width, pixels);
            const auto [frameY, frameHeight] = edge(down, size.height, pixels);
            const auto [boxX, boxWidth] = edge(across, box.width, bleed);
            const auto [boxY, boxHeight] = edge(down, box.height, bleed);
            canvas.picture(picture(), Box{frameX, frameY, frameWidth, frameHeight},
                           Box{box.x + boxX, box.y + boxY, boxWidth, boxHeight}, toPixels * mirror(box, across, down),
                           faded(fill, opacity), blend);
        }
}

} // namespace duskhold
