// The course of one search on the area screen, from the tap to the closing of its last dialog.

#include "base/random.h"
#include "consent/publisher_services.h"
#include "rules/rules.h"
#include "screens/explore/dialogs.h"
#include "screens/scene_explore.h"
#include "shell/audio/sounds.h"
#include "shell/settings.h"

namespace duskhold {
namespace {

constexpr Millis searchTime = 1000ms;

/// The last event of the first room, after which a new player needs telling how to leave.
bool endsTheTutorial(const Event& event) {
    return event.LID == 1 && event.EID == 10;
}

} // namespace

// The first check that applies ends the tap, so a completed or locked event still opens its own
// dialog in poor health, while no search can start. The dice have no state, so both state checks
// pass them by.
void SceneExplore::iconListener(ExploreIcon& icon) {
    if (searchInProgress_)
        return;
    if (icon.state == EventState::Completed)
        return open(completedDialog(*icon.event));
    if (icon.state == EventState::BehindCritical || icon.state == EventState::Hidden)
        return open(lockedDialog(*icon.state));
    if (expedition_.isInPoorHealth())
        return showPoorHealth();
    if (!icon.event && area_.hasPendingSequentialEvents())
        return open(cannotWanderDialog());

    expedition_.beginSearch();
    // The dice's empty state differs from Unseen, so the || stops before icon.event is
    // dereferenced. Only an Unseen event has to be rolled for; one in another state that gets this
    // far counts as found.
    searchAnimation(icon, icon.state != EventState::Unseen || expedition_.rollToFind(*icon.event));
}

void SceneExplore::searchAnimation(ExploreIcon& icon, bool found) {
    searchInProgress_ = true;
    // A button that has only just been made is about to enable itself.
    backButton_->cancelAll();
    backButton_->enabled = false;
    board_->showSearching(icon);
    game.sounds.play(game.random.between(1, 2) == 1 ? game.sounds.tickSound1 : game.sounds.tickSound2);

    // The roll is already decided here, and the wait only delays showing it. A null event stands
    // for the dice.
    view->after(searchTime, [this, event = icon.event, found] {
        backButton_->enabled = true;
        if (!event)
            return wanderEvent();
        if (!found)
            return showMiss();
        exploreEvent(*event);
    });
}

void SceneExplore::exploreEvent(const Event& event) {
    // Counts only events explored through their own icon; those met by the dice go straight to
    // meet().
    ++game.session().stats.explored;
    meet(event);
}

void SceneExplore::wanderEvent() {
    game.rules.changer.clearBuffer();
    if (const Event* event = expedition_.wanderEvent())
        meet(*event);
    else
        showMiss();
}

void SceneExplore::meet(const Event& event) {
    if (event.hasOptions)
        showEventOptions(event);
    else
        resolve({&event});
}

void SceneExplore::showEventOptions(const Event& event) {
    // Set before an option is picked, so that until then the event alone is on record;
    // showResult() overwrites it with the full choice.
    savedEvent_ = Choice{&event};
    const auto options = encounters_.offerOptions(event);
    ConfirmOptions dialog = optionsDialog(event, options, game.settings.isDebug);
    // Without options no result dialog follows, so closing this one has to call
    // checkEndOfExploration(), or searchInProgress_ would stay true and block every icon.
    if (options.empty()) {
        dialog.onClose = [this] {
            game.rules.changer.clearBuffer();
            refresh();
            checkEndOfExploration();
        };
    }
    // Pairs buttons and options by index, so optionsDialog() must give at least one button per
    // option, in the same order.
    for (std::size_t index = 0; index < options.size(); ++index) {
        dialog.buttons[index].action = [this, &event, option = options[index]] {
            game.rules.changer.clearBuffer();
            resolve({&event, option});
        };
    }
    open(std::move(dialog));
}

void SceneExplore::resolve(Choice choice) {
    if (const auto outcome = encounters_.runAutoEvent(choice))
        showResult(*outcome);
}

void SceneExplore::showResult(const Outcome& outcome) {
    // Copied for the callback below, which runs when the outcome held by resolve() is gone.
    const Choice choice = outcome.choice;
    savedEvent_ = choice;
    if (outcome.succeeded)
        game.services.checkForAchievement(choice.event->EID,
                                          choice.option ? std::optional(choice.option->EOID) : std::nullopt);
    if (game.rules.play.gameEnding)
        return;

    open(resultDialog(outcome, expedition_.isInPoorHealth(), game.settings.isDebug), [this, choice] {
        if (endsTheTutorial(*choice.event))
            open(nothingLeftDialog());
        game.rules.changer.clearBuffer();
        checkEndOfExploration();
    });
    area_.updateExploredPercent();
    board_->resetParticles();
    refresh();
    game.saveSession();
}

void SceneExplore::showMiss() {
    game.sounds.play(game.sounds.failSound1);
    open(missDialog(), [this] { checkEndOfExploration(); });
    game.saveSession();
    refresh();
}

// Frees the icons for the next tap. Poor health is tested first, so on a day that is also over the
// sunset dialog is not opened here.
void SceneExplore::checkEndOfExploration() {
    searchInProgress_ = false;
    if (expedition_.isInPoorHealth())
        showPoorHealth();
    else if (expedition_.isDayOver())
        showSunset();
}

void SceneExplore::showPoorHealth() {
    open(poorHealthDialog(), [this] {
        if (!expedition_.endExplorationDay())
            gotoScene(SceneName::Home, game.transitions.longTransition);
    });
}

void SceneExplore::showSunset() {
    area_.updateExploredPercent();
    // Uses the percentage refreshed just above. With no searches left and 80 explored it is true;
    // at 100, or with searches left, it is false.
    const bool canKeepExploring = !expedition_.hasSearchesLeft() && area_.explored() != 100;
    if (expedition_.endExplorationDay())
        return;

    // The day was paid for at its first search; this only shows the cost.
    Changer& changer = game.rules.changer;
    // Emptied first so that the dialog's icons show the day's cost alone, and again at the end so
    // that nothing of it lingers.
    changer.clearBuffer();
    changer.makeChange({"daysFake", -1});
    ConfirmOptions dialog = sunsetDialog(changer.getIconBuffer(), canKeepExploring);
    dialog.buttons.front().action = [this] { gotoScene(SceneName::Home, game.transitions.longTransition); };
    open(std::move(dialog));
    changer.clearBuffer();
}

} // namespace duskhold
