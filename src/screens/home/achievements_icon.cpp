/*
 * Puts an icon on the view that, on each release, opens one of two dialogs, depending on whether
 * the player is signed in at that moment. Their buttons sign in, sign out or show the
 * achievements, and signing in or out is also recorded in the game memory. The callbacks hold
 * references and a plain pointer, so the game and the Game Center object must outlive the icon and
 * its dialogs.
 */
#include "screens/home/achievements_icon.h"

#include "consent/game_memory.h"
#include "consent/publisher_services.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/widgets/image_widget.h"
#include "screens/game.h"
#include "shell/debugger.h"
#include "shell/settings.h"

namespace duskhold {
namespace {

constexpr auto txtTitle = "Achievements";
constexpr auto txtSignedInApple = "You are currently signed in to Game Center and your actions will unlock "
                                  "achievements. View your achievements below.";
constexpr auto txtSignedIn = "You are currently signed in to Game Center and your actions will unlock achievements. "
                             "View your achievements or sign out below.";
constexpr auto txtSignedOut = "You are currently signed out of Game Center and so your actions will not count towards "
                              "any achievements. Sign in to Game Center below to start unlocking achievements!";

constexpr double iconSize = 120;

void offerSignIn(Game& game, vorlane::GameCenter& gamecenter) {
    game.gui.Confirm({.title = txtTitle,
                      .caption = txtSignedOut,
                      .buttons = {{"Sign in",
                                   [&] {
                                       // The choice is remembered as soon as the login is asked
                                       // for, without looking at how the login ends.
                                       gamecenter.doLogin(true);
                                       game.gameMemory.rememberSignIn(true);
                                   }},
                                  "No thanks"},
                      .width = 0.5});
}

void offerAchievements(Game& game, vorlane::GameCenter& gamecenter) {
    // One flag decides both the button and the caption, so that the text does not speak of a
    // sign-out that the dialog lacks.
    const bool canSignOut = game.settings.MARKET != vorlane::Market::Apple;
    std::vector<DialogButton> buttons{{"View achievements", [&] { gamecenter.showAchievements(); }}};
    // Added between the other two: on the Apple market the buttons are View achievements and
    // Cancel, elsewhere Sign out stands in the middle.
    if (canSignOut)
        buttons.emplace_back("Sign out", [&] {
            gamecenter.requestLogout();
            game.gameMemory.rememberSignIn(false);
        });
    buttons.emplace_back("Cancel");
    game.gui.Confirm({.title = txtTitle,
                      .caption = canSignOut ? txtSignedIn : txtSignedInApple,
                      .buttons = std::move(buttons),
                      .width = 0.8});
}

void CreateGameCenterIcon(Game& game, vorlane::GameCenter& gamecenter) {
    game.debugger.print("Creating Game Center icon..");
    if (gamecenter.isGCConnectActive())
        offerAchievements(game, gamecenter);
    else
        offerSignIn(game, gamecenter);
}

} // namespace

void addAchievementsIcon(Game& game, Group& view) {
    vorlane::GameCenter* gamecenter = game.services.gamecenter();
    // This is the only test for null; the release callback below dereferences the pointer without
    // another.
    if (!gamecenter)
        return game.debugger.print("Not using Game Center, so not displaying icon...");

    const Box safe = game.engine.metrics.safeArea();
    const bool apple = game.settings.MARKET == vorlane::Market::Apple;
    // In a safe area whose right edge is 1000 and bottom 600, the icon's top left corner is at
    // 1000 - 120 - 7 = 873 and 600 - 120 - 3 = 477.
    view.add<ImageWidget>(
        game.gui,
        ImageWidgetOptions{.name = "GameCenterImage",
                           .file = apple ? "gamecenter/gamecenterapple.png" : "gamecenter/gamecentergoogle.png",
                           .box = {safe.right() - iconSize - 7, safe.bottom() - iconSize - 3, iconSize, iconSize},
                           .onRelease = [&game, gamecenter] { CreateGameCenterIcon(game, *gamecenter); }});
}

} // namespace duskhold
