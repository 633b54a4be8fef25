#include "screens/scene_home.h"

#include "engine/display/backdrop.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/widgets/image_widget.h"
#include "rules/flag_names.h"
#include "rules/rules.h"
#include "screens/help_pictures.h"
#include "screens/home/achievements_icon.h"
#include "screens/testers/hub_tools.h"
#include "shell/audio/music_manager.h"
#include "shell/settings.h"
#include "shell/transitions.h"

namespace duskhold {

struct HomeAction {
    const char* buttonName;
    SceneName release;          ///< The scene it opens.
    std::string_view condition; ///< The flag that unlocks it.
    Point place;                ///< Of its top left corner, on a room of `roomSize`.
    const char* image;          ///< Without its ending; the pressed picture adds "_clicked".
};

namespace {

constexpr std::array homeActions{
    HomeAction{"ButtonRest", SceneName::Rest, flag::canViewRest, {550, 538}, "image_button_rest"},
    HomeAction{"ButtonExplore", SceneName::ExploreMap, flag::canViewExplore, {2050, 513}, "image_button_explore"},
    HomeAction{"ButtonTrain", SceneName::Train, flag::canViewTraining, {347, 1311}, "image_button_train"},
    HomeAction{"ButtonSupplies", SceneName::Supplies, flag::canViewGear, {1550, 1250}, "image_button_supplies"},
    HomeAction{"ButtonStatus", SceneName::Status, flag::canViewStatus, {2600, 1300}, "image_button_status"},
};

/// The room's picture is laid out in these units, whatever its pixels.
constexpr Size roomSize{3539, 2047};
constexpr Size hotspotSize{224, 130};
constexpr double lockedAlpha = 0.25;

constexpr auto txtLocked = "This option is locked for now.  Return home and try these options after you've explored "
                           "some more.\n\nTap the Back icon on the City Map to return home.";

} // namespace

SceneHome::SceneHome(Game& theGame, Handle<Group> theView) : Screen(theGame, std::move(theView), "Home", "DELETE") {
    room_ = addBackground(imagePath("image_background_apartmentroom.jpg"));
    refreshStatusBar();
    addAchievementsIcon(game, *view);
    for (const HomeAction& action : homeActions)
        addHotspot(action);
    if (game.settings.isTesting)
        addTestersTools(game, *view);
}

void SceneHome::onShow() {
    game.musicManager.changeToChannel(MusicChannel::Home);
    if (!game.settings.isDebug)
        helpPictures = showHelpPictures(game.engine, game.session().helpscreens.home,
                                        {{"image_help_home1.jpg"}, {"image_help_home2.jpg"}});
    game.rules.play.gameEnding = false;
    addCornerButtons(SceneName::Play);
}

/// A hotspot keeps to its object on the room's picture, and grows with it. Where the screen crops the picture it is
/// moved in just far enough to be seen whole, still on its object.
void SceneHome::addHotspot(const HomeAction& action) {
    const double scale = room_->pictureBox().height / screenHeight;
    const Point corner = room_->onPicture({action.place.x / roomSize.width, action.place.y / roomSize.height});
    const Box box{corner.x, corner.y, hotspotSize.width * scale, hotspotSize.height * scale};
    ImageWidgetOptions options{.name = action.buttonName,
                               .file = imagePath(action.image) + ".png",
                               .box = box.keptWithin(game.engine.metrics.safeArea())};

    const bool unlocked = game.session().events.isSet(action.condition);
    if (unlocked) {
        options.pressedFile = imagePath(action.image) + "_clicked.png";
        options.onRelease = [this, &action] { gotoScene(action.release, game.transitions.shortTransition); };
    } else {
        options.onRelease = [this] {
            game.gui.Confirm(
                {.title = "Locked", .caption = txtLocked, .buttons = {"Okay"}, .width = 0.5, .bodyAlign = Align::Left});
        };
    }
    view->add<ImageWidget>(game.gui, std::move(options))->alpha = unlocked ? 1 : lockedAlpha;
}

} // namespace duskhold
