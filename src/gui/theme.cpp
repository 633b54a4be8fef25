/*
 * Cuts widget pieces and icons out of the theme's sheets and fits captions into boxes. Both sheets
 * number their frames from 1, so they share frameOrigin and differ in row length and frame size.
 * Each add function puts its objects into the parent and returns a handle, through which a widget
 * can later swap a frame or move a text.
 */
#include "gui/theme.h"

#include "engine/display/shapes.h"

#include <fmt/core.h>

namespace duskhold::theme {
namespace {

Point frameOrigin(int number, int framesPerRow, double side) {
    // Frame 22 with 12 in a row and a side of 40 is row 1, column 9, so it starts at (360, 40).
    const int row = (number - 1) / framesPerRow, column = (number - 1) % framesPerRow;
    return {column * side, row * side};
}

} // namespace

Box Piece::frame() const {
    const Point origin = frameOrigin(firstFrame, 12, frameSize);
    return {origin.x, origin.y, columns * frameSize, rows * frameSize};
}

std::string file(std::string_view name) {
    return fmt::format("themes/{}/{}", myTheme, name);
}

Handle<NineSlice> addPiece(Group& parent, const Piece& piece, Box box) {
    auto slices = parent.add<NineSlice>(file("gfx_widgets.png"), piece.frame(), piece.border, box);
    if (piece.margin > 0) {
        // Only the slices are returned, so this line stays unchanged when a widget swaps the
        // frame.
        const auto edge = parent.add<Rect>(box.grown(-piece.margin), transparent, 3);
        edge->stroke = inkColor;
        edge->strokeWidth = inkWidth;
    }
    return slices;
}

Handle<Image> addIcon(Group& parent, int number, Box box) {
    constexpr double side = 32;
    const Point origin = frameOrigin(number, 16, side);
    auto icon = parent.add<Image>(file("gfx_icons.png"), box);
    icon->frame = Box{origin.x, origin.y, side, side};
    return icon;
}

Handle<Text> addCaption(Group& parent, const std::string& caption, TextStyle style, Box box) {
    // One line a little smaller reads better than two; much smaller, it does not.
    constexpr double leastShrinkOnOneLine = 0.8;
    constexpr double smallestSize = 6;

    auto text = parent.add<Text>(caption, style);
    // Never above 1, so short captions are not enlarged. A caption 200 wide in a box of 120 gives
    // 0.6: it is wrapped if it has a space, while a single word is shrunk all the way.
    const double shrink = box.width / std::max(text->size().width, box.width);
    if (shrink >= leastShrinkOnOneLine || caption.find(' ') == std::string::npos) {
        text->setFontSize(style.size * shrink);
    } else {
        text->remove();
        style.size *= leastShrinkOnOneLine;
        style.width = box.width;
        style.lineSpacing = 0.85;
        text = parent.add<Text>(caption, style);
        while (text->size().height > box.height && text->style().size > smallestSize)
            text->setFontSize(text->style().size - 0.5);
    }
    const double across = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5 : 1;
    text->place({across, 0.5}, {box.x + across * box.width, box.center().y});
    return text;
}

} // namespace duskhold::theme
