/*
 * Gives the scenes a common life cycle: each step is logged, and the derived screen is called
 * through onShow() and onHide(). The status bar is refreshed before the transition in, the scenes
 * left behind are removed after it, and help pictures and widgets go before the transition out.
 */
#include "screens/screen.h"

#include "engine/display/backdrop.h"
#include "shell/debugger.h"

#include <fmt/core.h>

namespace duskhold {

// lastStep is kept as a view and read in the destructor, so it must refer to text that outlives
// the screen, such as a literal.
Screen::Screen(Game& theGame, Handle<Group> theView, std::string title, std::string_view lastStep)
    : game(theGame), view(std::move(theView)), title_(std::move(title)), lastStep_(lastStep) {
    log("CREATE");
}

Screen::~Screen() {
    log(lastStep_);
}

void Screen::show(Phase phase) {
    if (phase == Phase::Will) {
        // A bar goes over all that the constructor added after it, and one that waited out a fight is out of date.
        if (topBar)
            refreshStatusBar();
        return;
    }
    log("SHOW");
    onShow();
    // Done after onShow(), unless the screen wants to keep those behind it.
    if (!keepsHiddenScenes())
        game.engine.scenes().removeHidden();
}

void Screen::hide(Phase phase) {
    if (phase != Phase::Will)
        return;
    log("HIDE");
    // These hang on the stage and not in the view, so cleaning the view would not reach them.
    helpPictures = {};
    onHide();
}

bool Screen::canBeRebuilt() const {
    // A help group that exists but has no children does not count as showing something.
    return buildsFromSessionAlone() && !game.gui.dialogOpen() && (!helpPictures || helpPictures->children().empty());
}

void Screen::onHide() {
    game.debugger.print("cleanVirtuals: Attempting to clean virtuals");
    cleanVirtuals(*view);
}

void Screen::gotoScene(SceneName scene, Transition transition) const {
    game.engine.scenes().gotoScene(std::string(nameOf(scene)), transition);
}

Handle<Backdrop> Screen::addBackground(std::string file) const {
    return view->add<Backdrop>(std::move(file), game.engine.metrics.actualArea());
}

Handle<ImageWidget> Screen::addCornerButtons(SceneName backTo) const {
    game.common.createMusicButtons(*view);
    return game.common.createBackButton(backTo, *view);
}

void Screen::refreshStatusBar() {
    if (topBar)
        topBar->refresh(game.session());
    else
        topBar = game.common.createTopStatusBar(game.session(), *view);
    // Also needed on a plain refresh, since widgets may have been added over the bar since it was
    // made.
    topBar->toFront();
}

void Screen::log(std::string_view step) const {
    game.debugger.print(fmt::format("\n--- {} ({} SCENE) ---\n", title_, step));
}

} // namespace duskhold
