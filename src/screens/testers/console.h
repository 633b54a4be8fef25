#pragma once

#include "engine/controls/text_field.h"
#include "screens/testers/ad_overlay.h"
#include "screens/testers/console_panel.h"

namespace duskhold {

struct Game;
struct Settings;

/// The hidden developer console: the log, a command line and the ad overlay, over every screen and dialog. A sequence
/// of volume keys opens it, which also switches on debug and tester mode for the rest of the run.
class Console {
public:
    /// It switches the modes on in `settings`.
    Console(Game& game, Settings& settings);

    /// Feeds the opener. The key is never consumed.
    void onVolumeKey(const KeyEvent& event);

    void showConsole();
    void hideConsole();

    /// Takes the keyboard focus from the command line.
    void hideKeyboard();

    AdOverlay& adOverlay() const { return *adOverlay_; }

private:
    void advanceOpener(Key key);

    Game& game_;
    Settings& settings_;
    Handle<AdOverlay> adOverlay_;
    Owned<ConsolePanel> panel_;
    Owned<TextField> commandTextBox_;
    std::size_t secretSecret_ = 0; ///< How many keys of the sequence have been pressed in a row.
};

} // namespace duskhold
