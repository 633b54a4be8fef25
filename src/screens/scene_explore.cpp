/*
 * Builds the area screen and handles what happens around a search. create() makes it for a known
 * location, or a bare error screen for an unknown one. area_, expedition_ and encounters_ hold the
 * state of play, and refresh() brings the status bar, label and icons into line with it. onShow()
 * serves both a first arrival and the return from a fight, telling them apart by the hand-off's
 * inCombat.
 */
#include "screens/scene_explore.h"

#include "engine/display/backdrop.h"
#include "rules/rules.h"
#include "screens/explore/issue_report.h"
#include "screens/help_pictures.h"
#include "shell/audio/music_manager.h"
#include "shell/audio/sounds.h"
#include "shell/debugger.h"
#include "shell/links.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr std::string_view defaultBackground = "image_darkroom.jpg";

/// What is left of the screen when there is no location to show.
class Nowhere : public Screen {
public:
    Nowhere(Game& theGame, Handle<Group> theView) : Screen(theGame, std::move(theView), "Explore") {
        addBackground(imagePath(defaultBackground));
    }

private:
    void onShow() override {
        // Cleared because SceneExplore takes this flag as a return from a fight; left set, it
        // would make the next area visited try to resume an event.
        game.rules.handOff.inCombat = false;
        game.debugger.printAndPop(
            fmt::format("loadLocation: !ERROR!: No location has the id {}", game.rules.play.exploreAreaID));
        addCornerButtons(SceneName::ExploreMap);
    }
};

} // namespace

std::unique_ptr<Scene> SceneExplore::create(Game& game, Handle<Group> view) {
    // The lookup comes first because SceneExplore takes its location by reference and cannot be
    // built without one.
    if (const Location* location = game.rules.data.findLocation(game.rules.play.exploreAreaID))
        return std::make_unique<SceneExplore>(game, view, *location);
    return std::make_unique<Nowhere>(game, view);
}

SceneExplore::SceneExplore(Game& theGame, Handle<Group> theView, const Location& location)
    : Screen(theGame, std::move(theView), "Explore"), area_(game.rules, location),
      expedition_(game.rules, game.random, area_, [this] { game.saveSession(); }),
      encounters_(game.rules, [this] { game.sounds.play(game.sounds.failSound1); }) {
    background_ =
        addBackground(imagePath(location.BackgroundImage.empty() ? defaultBackground : location.BackgroundImage));
    refreshStatusBar();

    locationLabel_ = view->add<Text>(expedition_.locationLabel(), shadowed(font, fontSizeHeading3));
    placeLabel();
    // The label is placed before this, because its lower edge tells the board where to begin.
    board_ = view->add<IconBoard>(game.random, area_, locationLabel_->bounds().bottom(),
                                  [this](ExploreIcon& icon) { iconListener(icon); });
    // The board was added after the label and would otherwise lie over it.
    locationLabel_->toFront();
}

void SceneExplore::placeLabel() {
    // The label overlaps the status bar by 10 units: with the screen's top at 0 and a bar 40 high,
    // it starts at 30.
    locationLabel_->place(anchor::top, {xCoord50, game.engine.metrics.actualYStart + StatusBar::height - 10});
}

/// Back from a fight on a window that has changed its shape meanwhile, the icons keep their places on the screen.
bool SceneExplore::reshape() {
    background_->cover(game.engine.metrics.actualArea());
    topBar.remove();
    // The handle is emptied as well, so that refreshStatusBar() does not go on with the removed
    // bar.
    topBar = {};
    refreshStatusBar();
    placeLabel();
    board_->reshape(locationLabel_->bounds().bottom());
    locationLabel_->toFront();
    return true;
}

void SceneExplore::onShow() {
    helpPictures = showHelpPictures(game.engine, game.session().helpscreens.exploration,
                                    {{"image_help_exploration1.jpg", 500ms},
                                     {"image_help_exploration2.jpg", 700ms},
                                     {"image_help_exploration3.jpg", 900ms}});
    game.musicManager.changeToChannel(MusicChannel::Exploration);
    refreshStatusBar();
    if (game.settings.isTesting)
        addReportButton();

    backButton_ = addCornerButtons(SceneName::ExploreMap);
    backButton_->onPress = [this] { onReturnTouch(); };

    // A first arrival is finished here. What follows only concerns the return from a fight.
    if (!game.rules.handOff.inCombat)
        return;
    backButton_->alpha = 0;
    // The view's tween, since a search that starts meanwhile cancels the button's own.
    view->animate({.time = 500ms}, [this](double progress) {
        // The button may be removed before the 500 ms are over, so it is tested at every step.
        if (backButton_)
            backButton_->alpha = progress;
    });
    if (const auto outcome = encounters_.resume())
        showResult(*outcome);
}

void SceneExplore::onHide() {
    Screen::onHide();
    board_->resetParticles();
    // The button stands on the stage, outside the view, so hiding the view does not take it away.
    // Emptying its owner does.
    reportButton_ = {};
    savedEvent_.reset();
}

/// The day ends on the press. Should that start an ending, the release no longer reaches the button.
void SceneExplore::onReturnTouch() {
    // A press during a search does not end the day.
    if (!searchInProgress_)
        expedition_.endExplorationDay();
}

void SceneExplore::addReportButton() {
    constexpr double side = 50;
    const Box screen = game.engine.metrics.actualArea();
    // savedEvent_ is read when the button is released, not when it is made, so the report carries
    // the choice saved at that moment, if there is one.
    const auto sendReport = [this] {
        const std::string report = issueReport(game, area_.location(), savedEvent_);
        game.debugger.print(report);
        game.links.sendMailToQuillspark("Duskhold: Issue reported!", report);
    };
    reportButton_ = game.engine.stage()->add<ImageWidget>(
        game.gui, ImageWidgetOptions{.name = "ReportButton",
                                     .file = imagePath("image_icon_checklist.png"),
                                     .box = {screen.right() - 2.7 * backButtonWidth, screen.y + 15, side, side},
                                     .onRelease = sendReport});
}

void SceneExplore::refresh() {
    refreshStatusBar();
    locationLabel_->setText(expedition_.locationLabel());
    board_->updateIcons();
}

void SceneExplore::open(ConfirmOptions dialog, std::function<void()> onClose) {
    // Without a handler passed in, the dialog keeps the one it came with.
    if (onClose)
        dialog.onClose = std::move(onClose);
    game.gui.Confirm(std::move(dialog).guardedBy(*view));
    // The new dialog would cover the report button, so the button is raised again each time.
    if (reportButton_)
        reportButton_->toFront();
}

} // namespace duskhold
