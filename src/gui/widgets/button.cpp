/*
 * Draws a strip of tape, its inked outline and a caption, and on a press swaps the tape's frame
 * while moving the other two down by the same depth.
 */
#include "gui/widgets/button.h"

#include "engine/display/shapes.h"
#include "gui/theme.h"

namespace duskhold {
namespace {

constexpr double tornEnd = 11;
constexpr double captionHeight = 29;
constexpr double captionMiddle = 19.5;
constexpr double pressedDepth = 1.5;

/// The left end of the tape in the widget sheet. The right end is the same, turned half round.
constexpr Point tear[]{{6, 4}, {3, 9}, {7, 13}, {3.5, 18}, {6.5, 23}, {3, 28}, {7, 32}, {4.5, 35}};

std::vector<Point> tapeEdge(double width) {
    std::vector<Point> corners(std::begin(tear), std::end(tear));
    // Mirrors each corner through the middle of the tape: at width 120, (6, 4) becomes (114, 35).
    // The same order thus runs down the left end and up the right, and the outline does not cross
    // itself.
    for (const Point corner : tear)
        corners.push_back(Point{width, 2 * captionMiddle} - corner);
    return corners;
}

} // namespace

Button::Button(Engine& engine, Gui& gui, ButtonOptions options)
    : Widget(engine, gui, std::move(options.name), options.position, options.scale) {
    onRelease = std::move(options.onRelease);
    // The drawn width becomes widget units: 240 at scale 2 is 120.
    const double width = options.width / options.scale;
    tape_ = theme::addPiece(*this, theme::button, {0, 0, width, theme::frameSize});
    edge_ = add<Outline>(tapeEdge(width), theme::inkColor, theme::inkWidth);
    caption_ = theme::addCaption(*this, options.caption,
                                 {.font = fontAlt1, .size = theme::fontSize, .color = black, .align = options.align},
                                 {tornEnd, captionMiddle - captionHeight / 2, width - 2 * tornEnd, captionHeight});
}

void Button::showPressed(bool pressed) {
    tape_->frame = (pressed ? theme::buttonPressed : theme::button).frame();
    edge_->y = pressed ? pressedDepth : 0;
    // Set from the constant rather than nudged, so repeated calls do not add up.
    caption_->y = captionMiddle + edge_->y;
}

} // namespace duskhold
