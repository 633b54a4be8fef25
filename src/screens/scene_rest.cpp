/*
 * Lists the home improvements and lets the player spend days at rest. A tap on an entry only shows
 * its details. The action button leads through askToRest() to attemptRest(), which applies the
 * changes, has the day checked, and passes the outcome to showResult(). The dialog there may lead
 * back to attemptRest(), so several days can go by without leaving the screen, each worked out
 * anew from the flags and saved.
 */
#include "screens/scene_rest.h"

#include "rules/rules.h"

namespace duskhold {
namespace {

constexpr auto txtHeader = "HOME IMPROVEMENTS";
constexpr auto txtBackgroundPath = "images/image_background_rest.jpg";
constexpr auto txtChooseContent = "\"It isn't much, but the door holds and nothing in here wants to eat me.\"\n\n"
                                  "Tap the icon on the right to spend the day resting.\n\n"
                                  "Choose an improvement on the left to see what it has done for your rest.";
constexpr auto txtNotFound = "You haven't discovered this improvement yet.\n\nFind improvements through exploration.";

constexpr auto txtRestSuccessTitle = "You feel better";
constexpr auto txtRestSuccessMessage =
    "You spend the day at rest, taking advantage of the amenities at home.  You feel better in every way.";
constexpr auto txtRestFailureTitle = "Not enough time";
constexpr auto txtRestFailureMessage = "You do not have enough time to rest.  You must make your final escape today.";
constexpr auto txtAgain = "Rest again";
constexpr auto txtEnough = "Do something else";
constexpr auto txtAlreadyFullPromptTitle = "Full health";
constexpr auto txtAlreadyFullPromptText =
    "You are already in perfect physical and mental health.  Are you sure you want to spend the day resting?";
constexpr auto txtRestAnyways = "Rest anyways";

/// Another rest is offered below this, whatever the survivor's caps.
constexpr double wellRested = 100;

/// The day itself, and the bonus of every improvement found.
ChangeList changesOfARest(const GameData& data, const Flags& flags) {
    // The day is a list of its own, so two improvements found make three lists. Merged into one,
    // they reach attemptChanges() in a single call that has a single answer, and the bonuses stand
    // or fall with the day.
    std::vector<ChangeList> lists{{{"days", -1}}};
    for (const HomeImprovement& improvement : data.homeImprovements)
        if (flags.isSet(improvement.Found))
            lists.push_back(improvement.ChangeOnSuccess);
    return consolidateChanges(lists);
}

} // namespace

SceneRest::SceneRest(Game& theGame, Handle<Group> theView) : ReviewScreen(theGame, std::move(theView), "Rest") {
    const Flags& flags = game.session().events;
    addHeader(txtHeader);
    for (const HomeImprovement& improvement : game.rules.data.homeImprovements) {
        // One that an event has taken away holds the text "false": it no longer helps, but is still known by name.
        const bool known = flags.contains(improvement.Found) && !flags.holds(improvement.Found, false);
        // The improvement is captured by reference, which holds because it lives in the rules'
        // data and not in the loop. Whether it is known is copied, as it stood when the screen was
        // made.
        addEntry(known ? improvement.ImprovementName : txtUnfound,
                 [this, &improvement, known] { showImprovementDetail(improvement, known); });
    }
    build({txtBackgroundPath, txtChooseContent, 0.9 * wrapWidth, /*listMargin=*/0});
    actionButton_ = addActionButton("image_icon_rest.png", "image_icon_rest2.png", [this] { askToRest(); });
}

void SceneRest::showImprovementDetail(const HomeImprovement& improvement, bool known) {
    showTitle(known ? improvement.ImprovementName : txtUnfound);
    actionButton_->y = 2 * yCoord33 - 50;
    // An undiscovered improvement has only text, and without this the picture of the entry looked
    // at before would stay beside it.
    clearPicture();
    if (!known)
        showSections({{txtDescription, txtNotFound}});
    else if (showPicture(improvement.ImprovementImagePath, actionBox(yCoord33 + 40)))
        showSections({{txtDescription, improvement.ImprovementDescription}});
}

void SceneRest::askToRest() {
    const Survivor& survivor = game.session().survivor;
    // Both levels must be at the survivor's own caps for the question to appear; one point short
    // in either and the rest goes ahead unasked.
    if (survivor.physicalHealth == survivor.maxes.maxPhysicalLevel &&
        survivor.mentalHealth == survivor.maxes.maxMentalLevel)
        ask({txtAlreadyFullPromptTitle, txtAlreadyFullPromptText, {txtEnough, restButton(txtRestAnyways)}});
    else
        attemptRest();
}

void SceneRest::attemptRest() {
    SessionRecord& session = game.session();
    Changer& changer = game.rules.changer;
    // showResult() takes its icons from this buffer, so those of an earlier rest must not be left
    // in it when the player rests again.
    changer.clearBuffer();

    // With no day left the rest is refused, and the day check ends the game. For a survivor too hurt to go out, that
    // is the only way on.
    const bool applied = changer.attemptChanges(changesOfARest(game.rules.data, session.events), FailOnValidation::Any);
    // A true answer means the game has ended, and then the rest is neither counted nor reported
    // here. The save below happens in every case.
    if (!game.rules.dayChecker.checkDay(session.daysPlayed)) {
        if (applied)
            ++session.stats.rested;
        showResult(applied);
        refreshStatusBar();
    }
    game.saveSession();
}

void SceneRest::showResult(bool applied) {
    if (!applied)
        return ask({txtRestFailureTitle, txtRestFailureMessage, {txtEnough}});

    ConfirmOptions result{.title = txtRestSuccessTitle,
                          .caption = txtRestSuccessMessage,
                          .buttons = {txtEnough},
                          .changes = game.rules.changer.getIconBuffer()};
    const Survivor& survivor = game.session().survivor;
    // Judged after the changes, and by a fixed 100 where askToRest() uses the caps. A survivor
    // capped at 80 and full is asked whether to rest at all, yet is still offered another; at 100
    // and 99 the offer stands, at 100 and 100 it does not.
    if (survivor.physicalHealth < wellRested || survivor.mentalHealth < wellRested)
        result.buttons.push_back(restButton(txtAgain));
    ask(std::move(result));
}

// Goes straight to attemptRest(), so neither "Rest again" nor "Rest anyways" brings up the
// question about full health.
DialogButton SceneRest::restButton(std::string caption) {
    return {std::move(caption), [this] { attemptRest(); }};
}

// Every dialog of this screen passes through here, which gives them all one width whatever the
// caller set.
void SceneRest::ask(ConfirmOptions options) {
    options.width = 0.75;
    game.gui.Confirm(std::move(options).guardedBy(*view));
}

} // namespace duskhold
