#pragma once

#include "base/log.h"
#include "engine/audio.h"
#include "engine/display/shapes.h"
#include "gui/dialogs/confirm_options.h"

namespace duskhold {

class Dialog;
class Engine;

/// What the widgets of one game share: their sounds, the dim layer under the dialogs, and the one scroll guide. A
/// widget is added to a group like any display object, `view->add<Button>(gui, ButtonOptions{...})`, and goes with it.
class Gui {
public:
    Gui(Engine& engine, Log debugLog);

    /// Opens a modal dialog over everything on the stage and returns at once. It closes itself when it is answered.
    Handle<Dialog> Confirm(ConfirmOptions options);

    /// What the page of the last dialog covers, while that is open.
    std::optional<Box> newestPage() const;

    bool dialogOpen() const { return !dimLayer_.expired(); }

    /// The sound of every touch that ends on a widget. The game's sounds are loaded after the toolkit, and connect it.
    std::function<void()> clickSound;
    void playClick() const {
        if (clickSound)
            clickSound();
    }

    /// Where the toolkit notes its dialogs coming and going.
    const Log log;

    /// The theme's own sounds. They load with the theme, but only its keyboard makes any: the button and the slider's
    /// tick belong to widgets that the game does not use, since its only widget sound is the click.
    struct {
        Sound type, toggle, release, button, sliderTick;
    } keySounds;

    /// Assigning another guide removes the one on screen.
    Owned<DisplayObject> scrollGuide;

private:
    std::shared_ptr<Owned<Rect>> shareDimLayer();

    Engine& engine_;
    std::weak_ptr<Owned<Rect>> dimLayer_; ///< Held by the open dialogs, so it goes with the last of them.
    Handle<Dialog> newestDialog_;
    int dialogCount_ = 0;
};

} // namespace duskhold
