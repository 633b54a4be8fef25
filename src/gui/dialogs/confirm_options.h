#pragma once

#include "engine/display/text.h"
#include "gui/dialogs/journal_page.h"
#include "rules/changes/change_icon.h"

#include <functional>
#include <string>
#include <vector>

namespace duskhold {

/// What a dialog says and asks.
struct ConfirmOptions {
    std::string title;
    std::string caption;
    std::vector<std::string> buttons;
    double width = 0.6; ///< As a share of the screen's.
    Align bodyAlign = Align::Center;
    ChangeIcons changes; ///< Shown as a grid between the text and the buttons.
    std::string name;    ///< Of the window; a numbered one when empty.
    JournalPage::Kind page = JournalPage::Kind::Plain;

    /// With the button's number, from 1; the dialog closes afterwards. A dialog outlives the scene that opened it, so
    /// a callback that captures one goes through its view's `guard`.
    std::function<void(int button)> onRelease;
};

} // namespace duskhold
