/*
 * Lays a stretching bar over a frame and a text over both, then resizes the bar for each value
 * shown.
 */
#include "gui/widgets/progress_bar.h"

#include "gui/theme.h"

namespace duskhold {

ProgressBar::ProgressBar(Engine& engine, std::string widgetName, double width) : Group(engine), width_(width) {
    name = std::move(widgetName);
    const Box box{0, 0, width, height};
    theme::addPiece(*this, theme::progressFrame, box);
    bar_ = theme::addPiece(*this, theme::progressBar, box);
    text_ = add<Text>("", TextStyle{.font = fontAlt1, .size = theme::fontSize, .shadow = 1, .zooms = true});
    text_->moveTo(box.center());
}

void ProgressBar::show(double value, std::string text) {
    // The bar keeps room for both its ends: at width 200, a value of 0.5 gives 12 + 188 * 0.5 =
    // 106. At 0 it is hidden, as the ends alone would show.
    const double ends = 2 * theme::progressBar.border.width;
    bar_->isVisible = value > 0;
    bar_->width = ends + (width_ - ends) * std::clamp(value, 0.0, 1.0);
    text_->setText(std::move(text));
}

} // namespace duskhold
