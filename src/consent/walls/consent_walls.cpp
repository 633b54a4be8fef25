/*
 * Leads the player from the consent question to the age question and on into the game. Each wall's
 * accept button stores the answer in GameMemory, removes its wall and opens the next step, and
 * letThePlayerIn() ends both paths. That order matters, because starting the services reads the
 * stored audience level back. The walls' buttons call into this object, which also owns the walls.
 */
#include "consent/walls/consent_walls.h"

#include "base/number.h"
#include "base/text.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent/publisher_services.h"
#include "consent/walls/privacy_viewer.h"
#include "consent/walls/wall.h"
#include "engine/controls/alert.h"
#include "engine/controls/text_field.h"
#include "engine/engine.h"
#include "shell/scene_name.h"
#include "shell/settings.h"
#include "shell/transitions.h"

#include <fmt/core.h>

namespace duskhold {

using vorlane::MaturityLevel;

namespace {

constexpr const char* txtPrivacyNotice = "PRIVACY NOTICE";
constexpr const char* txtConsent = "I CONSENT";
constexpr const char* txtOptInBody =
    "Quillspark is a big believer in personal privacy and to play this game you must consent to us collecting some of "
    "your personal information. We use information such as your Device ID in order to display tailored ads and collect "
    "crash reports. We strongly recommend you view our entire Privacy Notice by tapping on \"PRIVACY NOTICE\" below. "
    "Tap \"I CONSENT\" below if you consent to us collecting all of the data we identify in the Privacy Notice. You "
    "can undo your consent at any time after playing.";

constexpr const char* txtAgeTitle = "HOW OLD ARE YOU?";
constexpr const char* txtWhy = "WHY?";
constexpr const char* txtContinue = "CONTINUE";
constexpr const char* txtAgeBody = "Your age does not restrict any part of the game from you. Tap on the 'WHY?' button "
                                   "below to understand why we must ask you this and how we handle this data.";
// The range named here has to match the test in maturityLevelForAge().
constexpr const char* txtBadAge =
    "Oops! You must enter an age between 1 and 150 (we don't discriminate against centenarians). Tap on the 'WHY?' "
    "button to understand why we must ask you this to proceed.";

// The input field and the notice below it are both placed from this value, so they move together.
constexpr double ageInputY = Wall::panelTop + 265;

} // namespace

std::optional<MaturityLevel> maturityLevelForAge(std::optional<double> age) {
    if (!age || *age < 1 || *age > 150)
        return std::nullopt;
    // 12.9 is still Children, 13 and 17.5 are Teens, and 18 is Adults. 0.5 and 150.5 have already
    // been turned away.
    return *age < 13 ? MaturityLevel::Children : *age < 18 ? MaturityLevel::Teens : MaturityLevel::Adults;
}

ConsentWalls::ConsentWalls(Engine& engine, const Settings& settings, GameMemory& gameMemory, GameAds& ads,
                           PublisherServices& services, PrivacyViewer& privacy, const Transitions& transitions,
                           Log printToConsole)
    : engine_(engine), settings_(settings), gameMemory_(gameMemory), ads_(ads), services_(services), privacy_(privacy),
      transitions_(transitions), log_(std::move(printToConsole)) {}

bool ConsentWalls::isOptInRequired() const {
    const bool optedIn = gameMemory_.hasUserAlreadyOpttedIn();
    log_(fmt::format("isOptInRequired: Has player opt-in already?: {}", optedIn));
    log_(optedIn ? ".. no opt-in required!" : ".. opt-in required!");
    return !optedIn;
}

void ConsentWalls::displayOptInPrivacyWall() {
    optinwall_ = engine_.stage()->add<Wall>(Wall::Content{
        .title = txtPrivacyNotice,
        .shortNotice = txtOptInBody,
        .shortNoticeY = -15,
        .readMore{txtPrivacyNotice, [this] { handleReadPrivacyOnly(); }},
        .accept{txtConsent, [this] { handleAcceptAndOptIn(); }},
    });
}

void ConsentWalls::handleReadPrivacyOnly() {
    privacy_.show(Notice::Privacy);
}

void ConsentWalls::handleAcceptAndOptIn() {
    // Saved before the next question appears, so quitting at the age wall does not lose the
    // consent.
    gameMemory_.optIn();
    killOptInPrivacyWall();
    if (isAgeCheckRequired())
        displayAgeCheckWall();
    else
        letThePlayerIn();
}

bool ConsentWalls::isAgeCheckRequired() const {
    const bool answered = gameMemory_.hasUserAlreadyAgeChecked();
    log_(fmt::format("isAgeCheckRequired: Has player already age-checked?: {}", answered));
    // Tested before the stored answer is used. With no question asked, the level already in the
    // record applies, which is Children in a new one.
    if (settings_.MARKET == vorlane::Market::Apple) {
        log_(".. is Apple, no opt-in required!");
        return false;
    }
    log_(answered ? ".. age check NOT required!" : ".. age check required!");
    return !answered;
}

void ConsentWalls::displayAgeCheckWall() {
    ageCheckWall_ = engine_.stage()->add<Wall>(Wall::Content{
        .title = txtAgeTitle,
        .shortNotice = txtAgeBody,
        .shortNoticeY = ageInputY + 140,
        .readMore{txtWhy, [this] { handleAgeCheckWhy(); }},
        .accept{txtContinue, [this] { handleConfirmAndSaveAge(); }},
    });
    ageInput_ =
        ageCheckWall_->add<TextField>(TextFieldOptions{.size{600, 100}, .align = Align::Center, .numeric = true});
    ageInput_->name = "ageInput";
    ageInput_->y = ageInputY;

    // The lock keeps this from being settled twice. Forgetting the answers clears it, and the next
    // age wall sets it again.
    if (!gameMemory_.disableExternalStorageLocked())
        askUserForPermissionForExternalStorage();
}

/// The game never uses external storage, so it answers for the player.
void ConsentWalls::askUserForPermissionForExternalStorage() {
    log_("\nSTORAGE.ASK: Firing!");
    // Changes the record in memory only. It reaches the file when the age answer is saved.
    gameMemory_.lockExternalStorage();
}

void ConsentWalls::handleAgeCheckWhy() {
    // Hidden, the field takes no keys while the explanation is open.
    ageInput_->isVisible = false;
    privacy_.show(Notice::AgeCheck, ageInput_->guard([this] { ageInput_->isVisible = true; }));
}

void ConsentWalls::handleConfirmAndSaveAge() {
    const std::string& typed = ageInput_->text();
    // An empty field counts as 0 and text that is no number as nothing. Both fail the range test
    // and bring up the same alert.
    const std::optional<double> age = typed.empty() ? 0 : parseNumber(typed);
    log_("AGECONFIRM: found age = " + (age ? numberText(*age) : "nil"));
    const auto level = maturityLevelForAge(age);
    // Returns with the wall still up, so the player can correct the entry.
    if (!level)
        return showAlert(engine_, {"Error", txtBadAge, {"Ok"}});

    log_(".. setting maturity level to " + toUpper(nameOf(*level)));
    // Only the group is stored, not the number. It must be in the record before letThePlayerIn(),
    // where the services look it up.
    gameMemory_.answerAgeCheck(*level);
    ads_.setMaturityLevel(*level);
    killAgeCheckWall();
    letThePlayerIn();
}

void ConsentWalls::letThePlayerIn() {
    // The scene changes whatever this returns: with an unusable level the player still gets in,
    // but without the services.
    services_.startPrivacySensativePlugins();
    gotoScene(engine_.scenes(), SceneName::Play, transitions_.shortTransition);
}

} // namespace duskhold
