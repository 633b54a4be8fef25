/*
 * Draws a picture, or one frame of a sheet, over the figure's box, either in one piece or cut into
 * nine. The constructors load the file first, because the default size comes from the loaded
 * picture. Both draw methods take the target box from localBounds() and leave the mapping to
 * pixels to the canvas.
 */
#include "engine/display/image.h"

#include "engine/display/canvas.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

/// Where the three pieces of a stretch begin and end.
std::array<double, 4> cuts(double start, double length, double border) {
    // For example, start 10, length 100 and border 20 give 10, 30, 90 and 110.
    return {start, start + border, start + length - border, start + length};
}

} // namespace

Image::Image(Engine& engine, std::string file, std::optional<Size> drawnSize) : Figure(engine) {
    setFile(std::move(file));
    // A file that does not load, given no size, leaves a box of 0 by 0.
    const Size size = drawnSize.value_or(picture_ ? picture_->size() : Size{});
    width = size.width;
    height = size.height;
}

Image::Image(Engine& engine, std::string file, Box box) : Image(engine, std::move(file), box.size()) {
    place(anchor::topLeft, box.topLeft());
}

void Image::setFile(std::string file) {
    picture_ = engine().pictures.load(file);
    file_ = std::move(file);
}

bool Image::loaded() const {
    return picture_ && picture_->decodes();
}

void Image::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    canvas.picture(picture_, frame, *localBounds(), toPixels, faded(fill, opacity), blend);
}

NineSlice::NineSlice(Engine& engine, std::string file, Box sheetFrame, Size border, Box box)
    : Image(engine, std::move(file), box), border_(border) {
    frame = sheetFrame;
}

void NineSlice::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    const Box box = *localBounds();
    const auto fromX = cuts(frame->x, frame->width, border_.width);
    const auto fromY = cuts(frame->y, frame->height, border_.height);
    // Capped at half the box, so that two corners fit side by side: a box 30 wide with a border of
    // 20 at scale 1 gets corners of 15 and an empty middle column, which the loop skips.
    const auto toX = cuts(box.x, box.width, std::min(border_.width * borderScale, box.width / 2));
    const auto toY = cuts(box.y, box.height, std::min(border_.height * borderScale, box.height / 2));
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Box{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Box piece = cell(toX, toY, column, row); piece.width > 0 && piece.height > 0)
                canvas.picture(picture(), cell(fromX, fromY, column, row), piece, toPixels, faded(fill, opacity),
                               blend);
}

} // namespace duskhold
