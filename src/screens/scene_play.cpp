/*
 * Draws a row for each save slot and sends the player on according to what the chosen slot holds.
 * A slot is read when its row is drawn and again when it is chosen, so a choice never rests on an
 * old reading. From choose() the way leads to the making of a survivor, to the offers made before
 * a first day, straight home, or to a recorded ending. Drawing rows also gathers notices of
 * trouble in troubleNotices_, which one dialog then shows together. The current session is shared
 * by all of this and is overwritten by each row drawn.
 */
#include "screens/scene_play.h"

#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/widgets/button.h"
#include "rules/rules.h"
#include "screens/slots/completion_marker.h"
#include "shell/audio/music_manager.h"
#include "shell/debugger.h"
#include "shell/settings.h"
#include "shell/storage/save_slots.h"
#include "shell/transitions.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr auto txtDeleteGameTitle = "You sink to your knees...";
constexpr auto txtDeleteGameMessage = "It seems hopeless; you can't escape.  Do you want to give up and end it now?  "
                                      "Your game will be permanently deleted.";
constexpr auto txtDeleteGameYes = "Give up";
constexpr auto txtDeleteGameNo = "Not yet!";
constexpr auto txtReplaceByTestersMessage = "The testers' survivor takes slot 3, and whoever is kept there now will be "
                                            "permanently deleted.  Do you want to give up on them?";

constexpr auto txtTroubleTitle = "A save could not be read";
constexpr auto txtTroublesTitle = "Some saves could not be read";
constexpr auto txtTroubleButton = "Okay";

constexpr auto txtSkipOffer =
    "You have seen one way this ends, so you may skip the first weeks and start as someone who:\n\n"
    "1) Is on day 20\n"
    "2) Has found the first vehicle and a better melee weapon\n"
    "3) Did the decent thing every time there was a choice\n"
    "4) Trained nothing but melee and firearms\n"
    "5) Has found every location that can be found by then\n"
    "6) Has found some ways to train, but no home improvements\n\n"
    "Skipping costs no score, though an expert may do better on their own.";
constexpr auto txtIntroductionOffer = "Would you like to see the introduction? It's recommended to watch the "
                                      "introduction if you haven't seen it before.";

constexpr double leftMargin = 50;
constexpr double roomForCornerButtons = 210;

} // namespace

ScenePlay::ScenePlay(Game& theGame, Handle<Group> theView, Transitions& transitions)
    : Screen(theGame, std::move(theView), "Choose Character"), transitions_(transitions) {
    addBackground(imagePath("image_background_darkcity.jpg"));
    // Notices gathered in this loop wait for onShow(), so several bad saves are told of in one
    // dialog.
    for (int slot = 1; slot <= slotCount; ++slot)
        loadRow(slot);
    if (game.settings.isDebug)
        addTestCharacterButton();
}

void ScenePlay::onShow() {
    game.musicManager.changeToChannel(MusicChannel::Menu);
    if (game.settings.isDebug) {
        transitions_.longTransition.time = 100ms;
        transitions_.shortTransition.time = 50ms;
    }
    addCornerButtons(SceneName::Splash);
    showTroubleNotices();
}

void ScenePlay::loadRow(int slot) {
    showRow(slot, game.saveSlots.read(slot));
}

void ScenePlay::showRow(int slot, const SlotContents& contents) {
    // Each drawing replaces the current session, so after the constructor's loop it is the last
    // slot's. Code that goes on with another slot must set it again, as choose() does with the
    // record it has read.
    game.rules.sessionManager.session = contents.session;
    std::function<void()> action = [this, slot] { choose(slot); };
    // A row that could not be read tries again at a tap: the slot is read and drawn afresh, and
    // the notice returns if the trouble persists. Any other state keeps choose().
    if (contents.state == SlotContents::State::Unreadable)
        action = [this, slot] {
            loadRow(slot);
            showTroubleNotices();
        };
    const Metrics& metrics = game.engine.metrics;
    // Slots count from 1, so slot 1 starts at the top and slot 2 one yCoord33Actual below. Rows
    // are as high as that step and leave no gap between them.
    const Box box{metrics.actualXStart + leftMargin, metrics.actualYStart + (slot - 1) * metrics.yCoord33Actual,
                  metrics.screenWidthSafe - leftMargin - roomForCornerButtons, metrics.yCoord33Actual};
    // Slot 1 is kept at index 0. Redrawing a slot assigns over the entry of its former row.
    rows_.at(slot - 1) = view->add<SlotRow>(
        game.gui, contents,
        SlotRowOptions{.slot = slot, .box = box, .onAction = std::move(action), .onDelete = [this, slot] {
                           confirmDeletion(slot);
                       }});
    // An empty notice means there is nothing to tell. The others only gather here, until the next
    // showTroubleNotices().
    if (std::string notice = troubleNotice(slot, contents); !notice.empty())
        troubleNotices_.push_back(std::move(notice));
}

// Does nothing when no notice waits, so callers need not check first.
void ScenePlay::showTroubleNotices() {
    if (troubleNotices_.empty())
        return;
    std::string caption;
    for (const std::string& notice : troubleNotices_) {
        game.debugger.printToConsole("scene_play: " + notice); // In every build, for a report of what was found.
        // The blank line goes before every notice but the first, so the caption neither starts nor
        // ends with one.
        caption += (caption.empty() ? "" : "\n\n") + notice;
    }
    game.gui.Confirm({.title = troubleNotices_.size() == 1 ? txtTroubleTitle : txtTroublesTitle,
                      .caption = std::move(caption),
                      .buttons = {txtTroubleButton},
                      .width = 0.7,
                      .bodyAlign = Align::Left});
    // Without this the next call would repeat what the player has already been told.
    troubleNotices_.clear();
}

void ScenePlay::addTestCharacterButton() {
    // Slot 3 is the testers' survivor's, but whoever is there is not given up without being asked.
    const auto start = [this] {
        using enum SlotContents::State;
        // Read at the tap, as the slot may have changed since its row was drawn. Unreadable is not
        // among the states that start at once, so the question is asked for it too.
        const SlotContents::State inSlot = game.saveSlots.read(3).state;
        if (inSlot == Empty || inSlot == Damaged || inSlot == DamageKept)
            return startTestCharacter();
        game.gui.Confirm(
            ConfirmOptions{.title = txtDeleteGameTitle,
                           .caption = txtReplaceByTestersMessage,
                           .buttons = {{txtDeleteGameYes, [this] { startTestCharacter(); }}, txtDeleteGameNo},
                           .width = 0.5}
                .guardedBy(*view));
    };
    const Box screen = game.engine.metrics.actualArea();
    view->add<Button>(
            game.gui,
            ButtonOptions{.name = "ButtonDebug", .caption = "TestCharacter", .width = 150, .onRelease = start})
        ->align(anchor::bottomRight, {screen.right(), screen.bottom()});
}

void ScenePlay::startTestCharacter() {
    game.rules.sessionManager.generateDebugSession();
    game.saveSession();
    enterGame(SceneName::Home, game.transitions.shortTransition);
}

void ScenePlay::choose(int slot) {
    // Set before anything else, because a new survivor takes its slot from here.
    game.slot = slot;
    SlotContents contents = game.saveSlots.read(slot);
    // What could not be read since the row was drawn is shown, and is not taken for an empty slot.
    if (contents.state == SlotContents::State::Damaged || contents.state == SlotContents::State::Unreadable) {
        // Draws from the contents just read instead of reading a second time, and returns before
        // any scene is opened. DamageKept is not stopped here and goes on to kindOf().
        showRow(slot, contents);
        return showTroubleNotices();
    }
    std::optional<SessionRecord> record = std::move(contents.session);
    // Worked out before the record is moved into the session manager, since afterwards only a
    // moved-from survivor would be left to judge.
    const SlotKind kind = kindOf(record);
    if (record)
        game.rules.sessionManager.session = std::move(record);

    // With an empty slot the session is still that of some row drawn earlier, which does no harm
    // as SceneNewCharacter instantiates its own. A finished game enters no scene from here: its
    // recorded endingID is handed to the changer as an EndGame change.
    switch (kind) {
    case SlotKind::Empty: return gotoScene(SceneName::NewCharacter, game.transitions.shortTransition);
    case SlotKind::NotStarted: return promptForAcceleration();
    case SlotKind::UnderWay: return enterGame(SceneName::Home, game.transitions.longTransition);
    case SlotKind::Finished: game.rules.changer.makeChange({"EndGame", game.session().stats.endingID});
    }
}

// The offer to skip is made only where a completion marker exists; everyone else goes straight to
// startGame().
void ScenePlay::promptForAcceleration() {
    if (!hasCompletionMarker(game.loadsave))
        return startGame();
    // Neither button starts the game itself. That is left to onClose, so "Start from scratch"
    // needs no action of its own.
    game.gui.Confirm(ConfirmOptions{
        .title = "Skip the early game?",
        .caption = txtSkipOffer,
        .buttons = {"Start from scratch",
                    {"Skip the early game", [this] { game.rules.presets.accelerateEarlyGame(); }}},
        .width = 0.85,
        .bodyAlign = Align::Left,
        .onClose = [this] {
            game.musicManager.changeToChannel(MusicChannel::Home);
            startGame();
        }}.guardedBy(*view));
}

void ScenePlay::startGame() {
    // Makes a callback and enters nothing yet; the transition's length is worked out when the
    // button is pressed.
    const auto enter = [this](SceneName scene) {
        return [this, scene] { enterGame(scene, game.transitions.twiceAsLong()); };
    };
    game.gui.Confirm(ConfirmOptions{
        .title = "Because you asked for it",
        .caption = txtIntroductionOffer,
        .buttons = {{"Yes, show me", enter(SceneName::Intro)}, {"No, just let me play", enter(SceneName::Home)}},
        .width = 0.6,
        .bodyAlign = Align::Left}
                         .guardedBy(*view));
}

// Test survivors, games under way and new starts all come through here, so that the music leaves
// the Menu channel along with the scene.
void ScenePlay::enterGame(SceneName scene, Transition transition) {
    gotoScene(scene, transition);
    game.musicManager.changeToChannel(MusicChannel::Home);
}

void ScenePlay::confirmDeletion(int slot) {
    game.gui.Confirm(
        ConfirmOptions{.title = txtDeleteGameTitle,
                       .caption = txtDeleteGameMessage,
                       .buttons = {{txtDeleteGameYes, [this, slot] { deleteSaveSlot(slot); }}, txtDeleteGameNo},
                       .width = 0.5}
            .guardedBy(*view));
}

void ScenePlay::deleteSaveSlot(int slot) {
    game.debugger.print(fmt::format("Player wants to delete character {}...", slot));
    // The current session is dropped whether or not the removal succeeds. The row is redrawn only
    // on success, so after a failure the old one stays.
    game.rules.sessionManager.session.reset();
    if (game.saveSlots.remove(slot))
        loadRow(slot);
}

} // namespace duskhold
