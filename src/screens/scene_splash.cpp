/*
 * Puts up the title and decides where its buttons lead. The constructor places the background and
 * version text in the view, then gathers the title and buttons in foreground_, so that one tween
 * can fade them in together. Pressing PLAY runs play(), which stops at the first consent wall
 * still required and changes scene only once none is left. With the debug setting on there is no
 * fade, and a second set of buttons gives shortcuts to ads, to the Play scene and to a prepared
 * session.
 */
#include "screens/scene_splash.h"

#include "consent/forget_me.h"
#include "consent/game_ads.h"
#include "consent/publisher_services.h"
#include "consent/walls/consent_walls.h"
#include "consent/walls/privacy_viewer.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "rules/rules.h"
#include "shell/debugger.h"
#include "shell/furniture/loading_wall.h"
#include "shell/links.h"
#include "shell/settings.h"
#include "shell/storage/save_slots.h"
#include "shell/transitions.h"

namespace duskhold {
namespace {

constexpr auto txtTitle = "Duskhold";
constexpr auto txtButtonPlay = "PLAY";
constexpr auto txtButtonRate = "Rate this game";
constexpr auto txtButtonVisitUs = "Talk to us";
constexpr auto txtVisitUsTitle = "We're so lonely...";
constexpr auto txtVisitUsBody =
    "Quillspark is an indie game startup and worked hard to make this game.  We hope you're enjoying it!\n\n"
    "We'd really love to hear from you, what you thought about the game, suggestions to include in our next updates, "
    "or just to "
    "chat about games.";
constexpr auto txtVisitUsYes = "Hit us up on Twitter";
constexpr auto txtVisitUsNo = "Keep playing";

constexpr auto backgroundImagePath = "image_background_splash2.jpg";
constexpr double largeScale = 1.3 * GUIScale;
constexpr double smallScale = 0.9 * GUIScale;
// Counted from the start of the foreground's fade, or from construction in debug mode, where
// fadeDelay stays 0.
constexpr Millis preloadDelay = 1050ms;
// The error text in fastStart() spells this number out, so change both together.
constexpr int fastStartSlot = 2;

} // namespace

SceneSplash::SceneSplash(Game& theGame, Handle<Group> theView) : Screen(theGame, std::move(theView), "Splash") {
    addBackground(imagePath(backgroundImagePath));
    const Box safe = game.engine.metrics.safeArea();
    view->add<Text>(std::string(version), TextStyle{fontScary, fontSizeBodyExtraSmall2, fontBloodRed})
        ->place(anchor::bottomRight, {safe.right() - 3, safe.bottom() - 3});

    // Must exist before the add functions below run, since they put their widgets into it.
    foreground_ = view->add<Group>();
    addTitle();
    addPrivacyButtons();
    addMainButtons();

    // Also shifts the sound preload at the end. That callback captures the loading wall and not
    // this screen, because it may run after the screen is gone.
    Millis fadeDelay = 0ms;
    if (game.settings.isDebug) {
        addDebugButtons();
    } else {
        // The foreground waits one long transition and then fades over two. Were that transition
        // 500 ms, the fade would run from 500 to 1500 ms and the preload would start at 1550 ms.
        fadeDelay = game.transitions.longTransition.time;
        foreground_->alpha = 0;
        foreground_->tween({.alpha = 1, .time = 2 * fadeDelay, .delay = fadeDelay});
    }
    // On the stage's clock: a quick player has left by then, and the first fight still needs its sounds.
    game.engine.stage()->after(fadeDelay + preloadDelay, [&wall = game.loadingWall] { wall.preloadSoundEffects(); });
}

// The base class cleans the widgets in the view first. The privacy buttons are plain images with
// touch handlers, so their group is removed here explicitly.
void SceneSplash::onHide() {
    Screen::onHide();
    privacyObject_.remove();
}

void SceneSplash::addTitle() {
    const double height = game.engine.metrics.screenHeightSafe;
    const TextStyle style{.font = fontScary,
                          .size = fontSizeTitle,
                          .color = fontBloodRed,
                          .shadow = globalShadowOffset + 1,
                          .outline = 2.5};
    const auto title = foreground_->add<Text>(txtTitle, style);
    // Two fifths of the way down: a safe height of 640 gives 320 - 64 = 256.
    title->moveTo({xCoord50, height / 2 - height / 10});
    // Only ever shrinks the title, to at most 92% of the screen width. On a width of 1000, a title
    // 1200 wide is scaled by 920 / 1200, about 0.77, while one 800 wide would get 1.15 and is held
    // at 1.
    title->setScale(std::min(1.0, 0.92 * screenWidth / title->size().width));
}

void SceneSplash::addPrivacyButtons() {
    privacyObject_ = foreground_->add<Group>();
    // The boxes below are relative to this corner, so moving the group moves pictures, captions
    // and touch areas together.
    privacyObject_->moveTo(game.engine.metrics.safeArea().topLeft() + Point{10, 10});

    // The action is copied into the touch handler, which outlives this local helper. It runs once,
    // as the touch begins, while the later phases of the same touch just return true.
    const auto add = [this](const char* caption, double top, std::function<void()> action) {
        const Box box{0, top, 150, 45};
        privacyObject_->add<Image>("core/button.png", box)->onTouch = [action](const Touch& touch) {
            if (touch.began())
                action();
            return true;
        };
        privacyObject_->add<Text>(caption, TextStyle{font, 18})->moveTo(box.center());
    };
    // Each box is 45 high, so tops of 0 and 45 stack the two buttons without a gap.
    add("Privacy Notice", 0, [this] { game.privacy.show(Notice::Privacy); });
    add("Forget Me", 45, [this] { game.forgetMe.forgetMeIfConfirmed(); });
}

void SceneSplash::addMainButtons() {
    const Box safe = game.engine.metrics.safeArea();
    const auto column = [&](int quarter) {
        // Quarters of the safe width: with x = 20 and width = 1000, columns 1, 2 and 3 are centred
        // at 270, 520 and 770.
        return Point{safe.x + quarter * safe.width / 4, safe.bottom() - safe.height / 5};
    };

    addButton({.name = "ButtonVisitUs", .caption = txtButtonVisitUs, .position = column(1), .onRelease = [this] {
                   talkToUs();
               }});
    addButton({.name = "ButtonPlay",
               .caption = txtButtonPlay,
               .position = column(2),
               .scale = largeScale,
               .onRelease = [this] { play(); }});
    addButton({.name = "ButtonRate", .caption = txtButtonRate, .position = column(3), .onRelease = [this] {
                   game.links.sendUserToMarket();
               }});
}

void SceneSplash::addDebugButtons() {
    const Box safe = game.engine.metrics.safeArea();
    const auto column = [&](int quarter) {
        // The same columns as the main buttons but a lower row: in a safe area 600 high, about 43
        // above its bottom edge instead of 120.
        return Point{safe.x + quarter * safe.width / 4, safe.bottom() - safe.height / 14};
    };
    // Goes straight to the Play scene, without the wall checks and plugin start that play()
    // performs.
    const auto debugMode = [this] { gotoScene(SceneName::Play, Transitions{}.shortTransition); };
    const auto showAdNow = [this] { game.ads.adsShowNow(vorlane::AdKind::Auto); };
    constexpr double adWidth = 288;

    addButton({.name = "ButtonTest",
               .caption = "FastStart",
               .position = {safe.x + 290, safe.y + 55},
               .scale = largeScale,
               .onRelease = [this] { fastStart(); }});
    addButton({.name = "ButtonTestRegAd",
               .caption = "TestRegAd",
               .position = {safe.x + 540, safe.y + 55},
               .scale = largeScale,
               .onRelease = showAdNow});
    addButton({.name = "ButtonPlayAd",
               .caption = "SHOW AD IF RDY",
               .position = column(1),
               .width = adWidth,
               .scale = smallScale,
               .onRelease = [this] { game.ads.adsShowIfEnoughTimeHasPassed(); }});
    addButton({.name = "ButtonPlayDebug",
               .caption = "DEBUG MODE",
               .position = column(2),
               .scale = smallScale,
               .onRelease = debugMode});
    addButton({.name = "ButtonPlayAdNow",
               .caption = "SHOW AD NOW",
               .position = column(3),
               .width = adWidth,
               .scale = smallScale,
               .onRelease = showAdNow});
}

/// The title's buttons are placed by their centre.
void SceneSplash::addButton(ButtonOptions options) {
    // Copied out first, because options is moved into the button before align() needs the
    // position.
    const Point center = options.position;
    foreground_->add<Button>(game.gui, std::move(options))->align(anchor::center, center);
}

// Each wall shown ends this press, so at most one appears at a time, and opt-in comes before the
// age check.
void SceneSplash::play() {
    auto& walls = game.walls;
    if (walls.isOptInRequired())
        return walls.displayOptInPrivacyWall();
    if (walls.isAgeCheckRequired())
        return walls.displayAgeCheckWall();
    // Reached only when neither wall is required; keep it below both checks, so that these plugins
    // wait for them.
    game.services.startPrivacySensativePlugins();
    gotoScene(SceneName::Play, game.transitions.shortTransition);
}

void SceneSplash::talkToUs() {
    // The link callback captures the links object instead of the screen. The second button has a
    // caption and no action of its own.
    game.gui.Confirm(
        {.title = txtVisitUsTitle,
         .caption = txtVisitUsBody,
         .buttons = {{txtVisitUsYes, [&links = game.links] { links.sendUserToQuillspark(); }}, txtVisitUsNo},
         .width = 0.6});
}

void SceneSplash::fastStart() {
    game.slot = fastStartSlot;
    // A reference to the session manager's own session, so the values set below change the running
    // game directly.
    auto& session = game.rules.sessionManager.session = game.saveSlots.load(fastStartSlot);
    if (!session)
        return game.debugger.printAndPop("splash:fastStart: !ERROR!: There is no survivor in slot 2.");
    // Overwrites what the slot held, in memory only; nothing is saved here.
    session->survivor.mentalHealth = session->survivor.physicalHealth = 10;
    session->daysPlayed = 2;
    session->daysLeft = 999;
    gotoScene(SceneName::Home, Transitions{}.shortTransition);
}

} // namespace duskhold
