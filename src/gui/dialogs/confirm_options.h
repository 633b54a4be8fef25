#pragma once

#include "engine/display/text.h"
#include "engine/time/scope.h"
#include "gui/dialogs/journal_page.h"
#include "rules/changes/change_icon.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace duskhold {

/// A button of a dialog, and what it does before the dialog closes; a button without an action only closes it.
struct DialogButton {
    template <std::convertible_to<std::string> Caption>
    DialogButton(Caption&& caption, std::function<void()> action = {}) // NOLINT: a caption alone is a button
        : caption(std::forward<Caption>(caption)), action(std::move(action)) {}

    std::string caption;
    std::function<void()> action;
};

/// What a dialog says and asks.
struct ConfirmOptions {
    std::string title;
    std::string caption;
    std::vector<DialogButton> buttons;
    double width = 0.6; ///< As a share of the screen's.
    Align bodyAlign = Align::Center;
    ChangeIcons changes; ///< Shown as a grid between the text and the buttons.
    std::string name;    ///< Of the window; a numbered one when empty.
    JournalPage::Kind page = JournalPage::Kind::Plain;

    /// After the action of whichever button was pressed, as the dialog closes.
    std::function<void()> onClose;

    /// Every action and `onClose` go through the scope's `guard`. A dialog outlives the scene that opened it, so one
    /// whose callbacks capture a scene is guarded by that scene's view.
    ConfirmOptions guardedBy(const Scope& scope) &&;
};

} // namespace duskhold
