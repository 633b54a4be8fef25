#pragma once

#include "engine/display/shapes.h"
#include "engine/metrics.h"
#include "gui/dialogs/confirm_options.h"
#include "gui/dialogs/journal_page.h"

namespace duskhold {

class Gui;

/// Covers the screen whatever shape it has or takes.
inline constexpr Box anyScreen{-8 * screenWidth, -8 * screenHeight, 17 * screenWidth, 17 * screenHeight};

/// A modal dialog on a journal page: title, text, change icons and a row of buttons. One too tall for the screen
/// starts at its top and scrolls. Opened through Gui::Confirm.
class Dialog : public Group {
public:
    Dialog(Engine& engine, Gui& gui, ConfirmOptions options, JournalPage::Kind page,
           std::shared_ptr<Owned<Rect>> dimLayer);

    Box pageBounds() const { return page_->contentBounds(); }

private:
    /// Writes the page in a window's own units.
    void write(Group& window, double width, JournalPage::Kind page);
    Handle<Group> addButtons(Group& window, double width);
    void answer(std::size_t button);
    void retire() override;

    Gui& gui_;
    ConfirmOptions options_;
    std::shared_ptr<Owned<Rect>> dimLayer_;
    Millis openedAt_ = now();
    Handle<JournalPage> page_;
};

} // namespace duskhold
