/*
 * Lets the player pick a location on the city map and set out for it. A tap runs choose(), which
 * records the location and fills the side window; the window becomes visible when the map has
 * zoomed in and is hidden again on deselecting. Its button runs buttonExplore(), which asks
 * gateTo() and then either opens the area screen or explains the refusal.
 */
#include "screens/scene_exploremap.h"

#include "engine/display/image.h"
#include "rules/exploration/places.h"
#include "rules/rules.h"
#include "screens/help_pictures.h"
#include "screens/map/city_map.h"
#include "screens/map/side_window.h"
#include "shell/audio/music_manager.h"
#include "shell/debugger.h"
#include "shell/settings.h"

namespace duskhold {
namespace {

constexpr const char* txtNotEnoughStateTitle = "Poor health";
constexpr const char* txtNotEnoughStateMessage = "You're in no state to go exploring. Rest to recover first.";
constexpr const char* txtNotEnoughStateButton = "Stay home instead";
constexpr const char* txtNeedVehicleTitle = "Not safe";
constexpr const char* txtNeedVehicle =
    "You don't have the time to travel by foot here and back safely before dark.  You'll need to find a vehicle.";
constexpr const char* txtNeedVehicle2 =
    "You'll need more than a bicycle to travel this far and back safely before dark.\n\n"
    "You'll need to find something with more range but can still navigate the congested roads. ";

constexpr const char* scrollGuideMap = "images/image_icon_scroll_all.png";
constexpr double mapDialogWidth = 0.65;

} // namespace

SceneExploreMap::SceneExploreMap(Game& theGame, Handle<Group> theView)
    : Screen(theGame, std::move(theView), "Explore Map") {
    // Made before the map, which needs the window's area as an option. That would leave it beneath
    // the map and the scroll hint, hence toFront() below.
    sideWindow_ = view->add<SideWindow>(game.gui, [this] { buttonExplore(); });
    map_ = view->add<CityMap>(game.rules.data.locations, game.session(),
                              CityMap::Options{.timeFactor = game.settings.isDebug ? 0.05 : 0.8,
                                               .panel = sideWindow_->area(),
                                               .onTap = [this](const Location& location) { choose(location); },
                                               .onZoomedIn = [this] { sideWindow_->isVisible = true; },
                                               .onDeselect = [this] { sideWindow_->isVisible = false; }});
    showScrollHint();
    sideWindow_->toFront();
    refreshStatusBar();
    game.session().foundArea51 = game.settings.isDebug;
}

void SceneExploreMap::onShow() {
    game.musicManager.changeToChannel(MusicChannel::Exploration);
    // Started at each showing, since onHide() stops the fires.
    map_->startFires(game.random);
    addCornerButtons(SceneName::Home);
    if (!game.settings.isDebug)
        helpPictures = showHelpPictures(game.engine, game.session().helpscreens.citymap, {{"image_help_citymap.jpg"}});
}

void SceneExploreMap::onHide() {
    Screen::onHide();
    map_->stopFires();
    // A zoom that is under way must not go on to open the panel.
    map_->cancelAll();
}

/// A new shape of window keeps the place that is open, with its panel and the zoom on it.
std::any SceneExploreMap::keepForRebuild() const {
    // The std::any has to hold exactly a const Location*, the type that resumeFrom() asks for.
    // With any other pointer type the cast would yield null and the place would not be reopened.
    return map_->openPlace();
}

void SceneExploreMap::resumeFrom(const std::any& kept) {
    // Two different nulls are tested: the cast gives one if kept is empty or of another type, and
    // the stored pointer is null if no place was open.
    if (const auto* open = std::any_cast<const Location*>(&kept); open && *open)
        map_->open(**open);
}

void SceneExploreMap::showScrollHint() {
    const Box screen = game.engine.metrics.actualArea();
    auto hint = view->add<Image>(scrollGuideMap);
    hint->place(anchor::bottomRight, {screen.right() - 30, screen.bottom() - 65});
    hint->alpha = 0;
    hint->fadeTo(0.75, 1000ms);
    // The hint is fully shown after 1000 ms, stays until 2200 ms and is gone at 3700 ms.
    hint->tween({.alpha = 0, .time = 1500ms, .delay = 2200ms});
}

void SceneExploreMap::choose(const Location& location) {
    // Keeps a pointer, not a copy, so the list of locations must stay in place while the map is
    // open.
    selected_ = &location;
    // SceneExplore::create() looks the location up by this ID, so it has to be set before the
    // scene changes.
    game.rules.play.exploreAreaID = location.LocationID;
    sideWindow_->showLocationDetails(game.session(), location);
}

void SceneExploreMap::buttonExplore() {
    // Shows a dialog with a single button. Without an onClose, closing it simply leaves the player
    // on the map.
    const auto refuse = [this](const char* title, const char* text, const char* button,
                               std::function<void()> onClose = {}) {
        game.gui.Confirm({.title = title,
                          .caption = text,
                          .buttons = {button},
                          .width = mapDialogWidth,
                          .onClose = std::move(onClose)});
    };
    const auto goHome = [this] { gotoScene(SceneName::Home, game.transitions.shortTransition); };

    // Works on the place last chosen, so choose() must have run before the button can be used.
    // With no default case, the compiler can warn when a new Gate is added.
    switch (gateTo(game.session(), *selected_)) {
    case Gate::Open: return gotoScene(SceneName::Explore, game.transitions.shortTransition);
    case Gate::PoorHealth:
        // The only refusal that leads away from the map: closing it goes home. The guard ties that
        // step to the view, since it would otherwise act on this screen through a captured
        // pointer.
        return refuse(txtNotEnoughStateTitle, txtNotEnoughStateMessage, txtNotEnoughStateButton, view->guard(goHome));
    case Gate::NeedsBicycle: return refuse(txtNeedVehicleTitle, txtNeedVehicle, "Okay");
    case Gate::NeedsMotorcycle: return refuse(txtNeedVehicleTitle, txtNeedVehicle2, "Okay");
    }
}

} // namespace duskhold
