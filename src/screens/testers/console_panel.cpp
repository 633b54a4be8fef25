/*
 * Keeps the log text and its backdrop in one group that moves as a whole. New text resizes the
 * backdrop and may lift the group; a drag moves it from where it stood.
 */
#include "screens/testers/console_panel.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"

namespace duskhold {

ConsolePanel::ConsolePanel(Engine& engine)
    : Group(engine), modal_(add<Image>(modalBackdropPath, Box{})),
      specialText_(add<Text>("", TextStyle{.size = 12, .width = engine.metrics.screenWidthSafe / 3, .shadow = 1})) {
    moveTo(engine.metrics.safeArea().topLeft());
    modal_->alpha = 0.9; // The small text would be lost in a busy screen.
    specialText_->anchor = anchor::topLeft;
    onTouch = [this](const Touch& touch) {
        reactToConsoleTextTouch(touch);
        return true;
    };
}

void ConsolePanel::showLog(const std::string& log) {
    specialText_->setText(log);
    modal_->width = specialText_->size().width;
    modal_->height = specialText_->size().height;
    // Only lifts, never lowers. If the safe area ends at 320 and the log is 400 high, y is at most
    // -80 and the oldest lines leave at the top.
    y = std::min(y, engine().metrics.safeArea().bottom() - modal_->height);
}

void ConsolePanel::reactToConsoleTextTouch(const Touch& touch) {
    if (touch.began()) {
        takeFocus();
        mark_ = position();
    } else if (hasFocus()) {
        // Measured from the start of the drag, so steps do not add up: from (0, 0), a touch going
        // from (10, 10) to (30, 15) puts the panel at (20, 5).
        moveTo(mark_ + touch.position - touch.start);
    }
}

} // namespace duskhold
