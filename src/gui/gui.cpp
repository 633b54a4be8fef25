/*
 * Opens dialogs on the stage and keeps one dim layer behind them all. The dialogs share ownership
 * of that layer while Gui holds it weakly, so it lasts until the last of them lets go.
 */
#include "gui/gui.h"

#include "engine/engine.h"
#include "gui/dialogs/dialog.h"
#include "gui/theme.h"

namespace duskhold {

Gui::Gui(Engine& engine, Log debugLog)
    : log(std::move(debugLog)), keySounds{engine.audio.load(theme::file("snd_type.mp3")),
                                          engine.audio.load(theme::file("snd_switch.mp3")),
                                          engine.audio.load(theme::file("snd_release.mp3")),
                                          engine.audio.load(theme::file("snd_button.mp3")),
                                          engine.audio.load(theme::file("snd_slidertick.mp3"))},
      engine_(engine) {}

Handle<Dialog> Gui::Confirm(ConfirmOptions options) {
    if (options.name.empty())
        options.name = "AlertWin" + std::to_string(++dialogCount_);
    // Read before the call below, where options is moved from.
    const auto page = options.page;
    newestDialog_ = engine_.stage()->add<Dialog>(*this, std::move(options), page, shareDimLayer());

    // Only dialogs own the layer by now, so the count is 1 for the first and higher when another
    // is open.
    log("Window: # of modals=" + std::to_string(dimLayer_.use_count()));
    if (dimLayer_.use_count() > 1)
        log("NOT creating modal, one already exists!");
    return newestDialog_;
}

std::optional<Box> Gui::newestPage() const {
    return newestDialog_ ? std::optional(newestDialog_->pageBounds()) : std::nullopt;
}

std::shared_ptr<Owned<Rect>> Gui::shareDimLayer() {
    // A layer already there is reused as it is, so a second dialog neither darkens the screen
    // further nor repeats the fade.
    if (auto layer = dimLayer_.lock())
        return layer;
    auto dim = engine_.stage()->add<Rect>(anyScreen, Color{0, 0, 0, 0.5});
    dim->alpha = 0;
    dim->fadeTo(1, 750ms);
    auto layer = std::make_shared<Owned<Rect>>(dim);
    dimLayer_ = layer;
    return layer;
}

} // namespace duskhold
