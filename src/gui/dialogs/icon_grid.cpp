/*
 * Lays out a dialog's change icons as pictures with signed amounts, and shows a passing label when
 * one is touched. The constructor works out the rows and fixes area_, which serves both as the
 * reported bounds and as the limits within which showLabel() keeps its text.
 */
#include "gui/dialogs/icon_grid.h"

#include "base/number.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace duskhold {
namespace {

constexpr double maxIconSetHeight = 50;
constexpr double IconSetPadding = 4;
constexpr double IconSetFontSize = 35;
constexpr Size cell{2.1 * maxIconSetHeight, maxIconSetHeight};

constexpr Color gainColor{0, 0.39, 0};
constexpr Color lossColor{1, 0, 0};

} // namespace

IconGrid::IconGrid(Engine& engine, Gui& gui, const ChangeIcons& changes, double maxWidth)
    : Widget(engine, gui, std::string(iconGridName), {}, 1) {
    const int count = static_cast<int>(changes.size());
    // At least one per row, even where the width is less than a cell, since the next line divides
    // by it. The list must not be empty either, or rows would be 0; Dialog checks that before it
    // adds a grid.
    const int mostPerRow = std::max(1, static_cast<int>(maxWidth / cell.width));
    const int rows = (count + mostPerRow - 1) / mostPerRow;
    // Spreads the icons evenly: with room for 3 per row, 4 icons need 2 rows and become 2 and 2,
    // not 3 and 1.
    const int perRow = (count + rows - 1) / rows;
    area_ = {0, 0, perRow * cell.width, rows * cell.height};

    for (int n = 0; n < count; ++n) {
        // A short last row is shifted by half of what it lacks: with 5 icons at 3 per row, it
        // holds 2 and starts half a cell in.
        const int row = n / perRow, inThisRow = std::min(perRow, count - row * perRow);
        addIcon(changes[n], {(n % perRow + (perRow - inThisRow) / 2.0) * cell.width, row * cell.height});
    }
}

void IconGrid::addIcon(const ChangeIcon& change, Point topLeft) {
    constexpr double side = maxIconSetHeight - IconSetPadding;
    const Box box{topLeft.x + IconSetPadding, topLeft.y + IconSetPadding, side, side};
    add<Image>(imagePath(change.picture), box)->onTouch = [this, box, label = change.label](const Touch& touch) {
        if (touch.began())
            showLabel(label, {box.center().x, box.y + maxIconSetHeight});
        return false;
    };

    const bool gain = change.amount > 0;
    auto amount = add<Text>((gain ? "+" : "") + numberText(change.amount),
                            TextStyle{fontNumbers, IconSetFontSize, gain ? gainColor : lossColor});
    amount->place(anchor::left, {box.right() + 1, box.center().y});
    // Only ever shrinks, so that a long amount ends at the edge of its cell.
    amount->setScale(std::min(1.0, (topLeft.x + cell.width - amount->x) / amount->size().width));
}

void IconGrid::showLabel(const std::string& label, Point middle) {
    label_ = add<Group>();
    const auto [x, y, width, height] =
        label_->add<Text>(label, TextStyle{fontClean, 0.7 * fontSizeBodyExtraSmall2, fontSecondaryColor})->bounds();
    // The pale letters would be lost on the paper without a plate.
    label_->add<Rect>(Box{x - 5, y - 1, width + 10, height + 2}, Color{0.08, 0.07, 0.06, 0.9}, 4)->toBack();

    // It is held over the grid where it can be, so that a long one does not run off the screen.
    const double reach = std::min(width / 2, area_.width / 2);
    // For a label wider than the grid, reach is half the grid's width, so both limits meet in its
    // middle. With half the label's width, the lower limit would exceed the upper, which
    // std::clamp does not allow.
    label_->moveTo({std::clamp(middle.x, reach, area_.width - reach), middle.y});
    label_->alpha = 0;
    label_->fadeTo(1, 200ms);
    label_->tween({.alpha = 0, .time = 500ms, .delay = 1000ms});
}

} // namespace duskhold
