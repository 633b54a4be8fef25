/*
 * Lists the trainings and lets the player spend a day on the one picked. Choosing an entry rewires
 * the single action button, and pressing that button reaches attemptTraining() only for a training
 * already found. An attempt applies its changes through the changer, counts the training, checks
 * the day, shows the results if time is left, and saves. A refused attempt ends with a message,
 * before any of the later steps.
 */
#include "screens/scene_train.h"

#include "base/number.h"
#include "rules/rules.h"

namespace duskhold {
namespace {

constexpr auto txtHeader = "TRAINING OPPORTUNITIES";
constexpr auto txtBackgroundPath = "images/image_background_training.jpg";
constexpr auto txtChooseContent =
    "\"Everything out there is trying to kill me, and none of it takes a day off. I had better stay sharp.\"\n\n"
    "Choose a training on the left, then tap the button on the right to spend the day at it.";
constexpr auto txtUnknown = "Unknown";
constexpr auto txtNotFound = "You have not discovered this training opportunity yet.\n\n"
                             "Find more training opportunities through exploration.";
constexpr auto txtNotFoundTitle = "Not yet found";
constexpr auto txtPopupTitle = "Training results";
constexpr auto txtPopupOkay = "Okay";
constexpr auto txtPopupTrainAgain = "Train again";

/// A day of building yields tenths of a charge by the survivor's skill, whatever amounts the data gives.
void scaleBuildExplosives(ChangeList& changes, double skill) {
    // At skill 5 the minor kind gets 0.4 * 5 = 2 tenths, or 0.2, and the major kind 0.2 * 5 = 1
    // tenth, or 0.1.
    constexpr std::pair<const char*, double> tenthsPerPoint[]{{"explosivesMinor", 0.4}, {"explosivesMajor", 0.2}};
    for (const auto& [item, rate] : tenthsPerPoint) {
        auto record = std::ranges::find(changes, item, &ChangeRecord::item);
        // A kind the data leaves out is appended. The insert returns the new record, so the
        // assignment below works in both cases.
        if (record == changes.end())
            record = changes.insert(record, {item});
        record->change = roundHalfUp(rate * skill) / 10;
    }
}

} // namespace

SceneTrain::SceneTrain(Game& theGame, Handle<Group> theView) : ReviewScreen(theGame, std::move(theView), "Training") {
    addHeader(txtHeader);
    for (const TrainingOpportunity& training : game.rules.data.trainingOpportunities) {
        // Read once, at construction, and kept in the entry. The callback also refers to the
        // training itself, so the rules data must stay in place.
        const bool found = game.session().events.isSet(training.Found);
        addEntry(found ? training.TrainingOpportunityName : txtUnfound,
                 [this, &training, found] { showTrainingDetail(training, found); });
    }
    build({txtBackgroundPath, txtChooseContent});
    actionButton_ = addActionButton("image_icon_dothis.png", "image_icon_dothis2.png", {});
    // Hidden until an entry is picked, as it has no action before then.
    actionButton_->isVisible = false;
}

void SceneTrain::showTrainingDetail(const TrainingOpportunity& training, bool found) {
    actionButton_->isVisible = true;
    if (found) {
        showTitle(training.TrainingOpportunityName);
        showSections({{txtDescription, training.TrainingOpportunityDescription}});
        // Replaces the handler left by the previous choice, so the button acts for the entry
        // chosen last.
        actionButton_->onRelease = [this, &training] { attemptTraining(training); };
    } else {
        showTitle(txtUnknown);
        showSections({{txtDescription, txtNotFound}});
        // The button still shows for an unknown training, but only explains; no day is spent.
        actionButton_->onRelease = [this] { game.gui.Confirm({txtNotFoundTitle, txtNotFound, {txtPopupOkay}}); };
    }
}

void SceneTrain::attemptTraining(const TrainingOpportunity& training) {
    SessionRecord& session = game.session();
    Changer& changer = game.rules.changer;

    // A copy, because the explosives amounts are rewritten for this attempt and the shared rules
    // data must keep its own.
    ChangeList changes = training.ChangeOnSuccess;
    // Matched by the exact name in the data; renaming the training there would leave its amounts
    // unscaled.
    if (training.TrainingOpportunityName == "Build Explosives")
        scaleBuildExplosives(changes, session.survivor.skills[Skill::Explosives]);
    // Comes before the attempt, as the result popup takes its icons from this buffer afterwards.
    changer.clearBuffer();
    if (!changer.attemptChanges(changes, FailOnValidation::Any)) {
        game.gui.Confirm({txtPopupTitle, changer.responseMessage(), {txtPopupOkay}});
        return;
    }

    ++session.stats.trained;
    // When time is up, the popup and the status bar refresh are skipped, but the session is still
    // saved.
    const bool outOfTime = game.rules.dayChecker.checkDay(session.daysPlayed);
    if (!outOfTime) {
        // Runs the whole attempt again, so the changes are copied anew and the skill is read at
        // its current value.
        const auto trainAgain = [this, &training] { attemptTraining(training); };
        game.gui.Confirm(ConfirmOptions{.title = txtPopupTitle,
                                        .caption = training.TrainMessage,
                                        .buttons = {txtPopupOkay, {txtPopupTrainAgain, trainAgain}},
                                        .width = 0.75,
                                        .bodyAlign = Align::Left,
                                        .changes = changer.getIconBuffer()}
                             .guardedBy(*view));
        refreshStatusBar();
    }
    // Last, so that the error of a failed save is not hidden under the results.
    game.saveSession();
}

} // namespace duskhold
