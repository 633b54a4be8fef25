/*
 * Watches the volume keys for a fixed sequence of eight presses, then puts up the log panel and
 * the command line and starts the ad overlay. A submitted line goes to runConsoleCommand, which is
 * handed this object so that a command can close the console or reach the overlay. The overlay is
 * created with the console object, so commands can use it at any time; the panel and the text box
 * are created by showConsole.
 */
#include "screens/testers/console.h"

#include "engine/engine.h"
#include "screens/game.h"
#include "screens/testers/console_commands.h"
#include "shell/debugger.h"
#include "shell/furniture/overlay_layers.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr Key up = Key::VolumeUp, down = Key::VolumeDown;
constexpr std::array openingSequence{up, up, down, down, up, down, up, down};

} // namespace

Console::Console(Game& game, Settings& settings)
    : game_(game), settings_(settings), adOverlay_(game.engine.overlay()->add<AdOverlay>(game)) {
    adOverlay_->setLayer(overlayLayer::console);
}

void Console::onVolumeKey(const KeyEvent& event) {
    if (event.key != up && event.key != down)
        return;
    game_.debugger.printToConsole(
        fmt::format("keyPress: V.{}! - {}", event.key == up ? "UP" : "DOWN", event.down ? "down" : "up"));
    // The release is logged but not counted, or one push of a key would feed the opener twice.
    if (event.down)
        advanceOpener(event.key);
}

void Console::advanceOpener(Key key) {
    game_.debugger.printToConsole(fmt::format("[{}] - Quiet mode? true", key == up ? "LEFT/UP" : "RIGHT/DOWN"));
    // The count is also the index of the key expected next. A wrong key sets it to 0 and is not
    // itself taken as a first key: up, up, up leaves 0, not 1.
    if (key != openingSequence[secretSecret_]) {
        secretSecret_ = 0;
    } else if (secretSecret_ + 1 < openingSequence.size()) {
        ++secretSecret_;
    } else {
        // The count stays where it is, so the last key alone opens the console again.
        showConsole();
        adOverlay_->startDebugAdsText();
    }
}

void Console::showConsole() {
    settings_.isDebug = settings_.isTesting = true;

    const auto overlay = game_.engine.overlay();
    panel_ = overlay->add<ConsolePanel>();
    panel_->setLayer(overlayLayer::console);
    // Set before the greeting below is printed, so that the greeting can already reach the panel.
    game_.debugger.onConsoleLine = panel_->guard([this] { panel_->showLog(game_.debugger.debugMessages()); });
    game_.debugger.printToConsole("\nCONSOLE: Type \"help\" or \"?\" for a list of commands!");

    const Box safe = game_.engine.metrics.safeArea();
    const auto submit = [this](const std::string& line) { runConsoleCommand(game_, *this, line); };
    commandTextBox_ = overlay->add<TextField>(TextFieldOptions{.size = {200, 35}, .onSubmit = submit});
    commandTextBox_->name = "commandTextBox";
    commandTextBox_->setLayer(overlayLayer::console);
    commandTextBox_->align(anchor::topRight, {safe.right() - 5, safe.y + 5});
}

// The ad overlay keeps running; "ads hidedebug" is what stops it.
void Console::hideConsole() {
    game_.debugger.printToConsole("\nCONSOLE.HIDE!");
    panel_.remove();
    commandTextBox_.remove();
}

void Console::hideKeyboard() {
    // The commands "q" and "x" remove the box before runConsoleCommand calls this, hence the
    // check.
    if (commandTextBox_)
        commandTextBox_->setFocused(false);
}

} // namespace duskhold
