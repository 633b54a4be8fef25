/*
 * Shows rows in a vertical scroll view and lets a tap choose one. drawRow clears a row's group and
 * rebuilds it from its ListRow, so a new choice repaints just the rows concerned. It compares the
 * row with selected_, which select must therefore update first. The thumb reads the content's
 * position whenever it is drawn, and so needs no word of a scroll.
 */
#include "gui/widgets/list.h"

#include "engine/controls/scroll_view.h"
#include "engine/display/shapes.h"
#include "gui/gui.h"
#include "gui/theme.h"

namespace duskhold {
namespace {

constexpr double border = 5;
constexpr double rowHeight = 27.5;
constexpr double textMargin = 5;
constexpr double iconSize = 22;
constexpr Color ruleColor{0.35, 0.25, 0.1, 0.25};
constexpr Color thumbColor{0.3, 0.2, 0.1, 0.6};

/// The mark down the edge of a list that shows which part of it is in view.
class ScrollThumb : public Rect {
public:
    ScrollThumb(Engine& engine, const ScrollView& window) : Rect(engine, {}, thumbColor, 1), window_(window) {
        const Box track = window.bounds();
        // A track of 100 whose content can travel to -300 gives 100 / 400, a thumb a quarter of
        // the track long.
        shareInView_ = track.height / (track.height - window.farthestPosition().y);
        place(anchor::topRight, {track.right(), track.y});
        width = 2.5;
        height = track.height * shareInView_;
        isVisible = shareInView_ < 1;
    }

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override {
        // In that example, content at -300 moves the thumb by 75, which brings its lower end to
        // the track's end.
        const Point travelled{0, -window_.content()->y * shareInView_};
        Rect::draw(canvas, toPixels * Transform::placing(travelled, 0, 1, 1), opacity);
    }

private:
    const ScrollView& window_;
    double shareInView_;
};

} // namespace

// The name is not moved out, because options is moved as a whole afterwards. rowWidth_ reads
// options_, so it must stay declared after it.
List::List(Engine& engine, Gui& gui, ListOptions options)
    : Widget(engine, gui, options.name, options.box.topLeft(), options.scale), options_(std::move(options)),
      rowWidth_(options_.box.width / options_.scale - 2 * border) {
    const double height = options_.box.height / options_.scale;
    theme::addPiece(*this, theme::list, {0, 0, rowWidth_ + 2 * border, height});

    auto window = add<ScrollView>(ScrollViewOptions{.box = {border, border, rowWidth_, height - 2 * border}});
    window->scrollsHorizontally = false;
    // Wraps the view's own touch handler, which still has to be called for the list to scroll.
    window->onTouch = [&gui, &view = *window, drag = window->onTouch](const Touch& touch) {
        if (touch.over() && view.hasFocus())
            gui.playClick();
        return drag(touch);
    };

    for (std::size_t row = 0; row < options_.rows.size(); ++row) {
        rows_.push_back(window->content()->add<Group>());
        rows_.back()->y = rowHeight * static_cast<double>(row);
        rows_.back()->onTap = [this, row](Point) {
            select(row);
            return true;
        };
        drawRow(row);
    }
    // Added after the rows, since its constructor measures the content's travel only once.
    add<ScrollThumb>(*window);
}

void List::drawRow(std::size_t row) {
    const ListRow& content = options_.rows[row];
    // Before the first choice selected_ is empty, and equals no row.
    const bool chosen = row == selected_;
    Group& group = *rows_[row];
    group.clear();
    group.add<Rect>(Box{0, 0, rowWidth_, rowHeight},
                    chosen ? theme::selectedRowColor : content.bgColor.value_or(transparent));
    group.add<Rect>(Box{0, rowHeight - 0.5, rowWidth_, 0.5}, ruleColor);

    // An entry leaves room for the mark whether or not it has it, so that its caption keeps its size.
    const double textWidth = rowWidth_ - textMargin - (content.selectable ? iconSize : textMargin);
    theme::addCaption(group, content.caption,
                      {.font = content.selectable ? font : fontAlt1,
                       .size = theme::fontSize - 1,
                       .color = chosen ? white : content.textColor.value_or(theme::rowTextColor)},
                      {textMargin, 1, textWidth, rowHeight - 2});
    if (chosen && options_.iconR > 0)
        theme::addIcon(group, options_.iconR,
                       {rowWidth_ - iconSize - 2, (rowHeight - iconSize) / 2, iconSize, iconSize});
}

void List::select(std::size_t row) {
    // A tap on such a row leaves the earlier choice standing and does not call onSelect.
    if (!options_.rows[row].selectable)
        return;
    // Tapping the chosen row again redraws it and reports it once more.
    if (const auto previous = std::exchange(selected_, row))
        drawRow(*previous);
    drawRow(row);
    options_.onSelect(row);
}

} // namespace duskhold
