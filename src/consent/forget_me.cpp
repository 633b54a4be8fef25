/*
 * Carries out the player's wish to have everything erased: confirmation, logout, a request to the
 * backend, then the local answers and files. No step stops the ones after it; whatever could not
 * be erased is collected in one list. A second later that list decides between the message that
 * all is gone and the one that names what is left.
 */
#include "consent/forget_me.h"

#include "consent/achievements/local_game_service.h"
#include "consent/backend.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent/publisher_services.h"
#include "engine/controls/alert.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "rules/session.h"
#include "rules/session/session_json.h"
#include "shell/settings.h"
#include "shell/storage/loadsave.h"

#include <fmt/format.h>

namespace duskhold {

namespace {

constexpr const char* txtAskTitle = "Erase all collected data?";
constexpr const char* txtAskBody =
    "WARNING: Proceeding with this option will erase all data that has been collected in this game, INCLUDING YOUR "
    "SAVED GAMES. It will also undo any previous consent you have given to collect your data. Are you sure you want to "
    "proceed?";
constexpr const char* txtNo = "No";
constexpr const char* txtYes = "Erase everything!";

constexpr const char* txtDoneTitle = "Done!";
constexpr const char* txtDoneBody =
    "All game data has been erased and a request to delete all your collected data was submitted. Thanks for playing!";
constexpr const char* txtDoneButton = "(gulp)";

constexpr const char* txtLeftTitle = "Not everything could be erased";
constexpr auto txtLeftBody = "A request to delete all your collected data was submitted, but these could not be "
                             "erased:\n\n{}\n\nRemove them yourself, or try again once they can go.";
constexpr auto txtLeftAnswers = "your consent answers, which stay in {}";
constexpr const char* txtLeftButton = "Okay";

// Buttons are counted from 1 in the order they are given to the alert, so this is the second,
// txtYes. Reordering the answers means changing this number too.
constexpr int yesButton = 2;
constexpr Millis confirmationDelay = 1000ms;

} // namespace

ForgetMe::ForgetMe(Engine& engine, const Settings& settings, const LoadSave& loadsave, GameMemory& gameMemory,
                   Backend& backend, GameAds& ads, PublisherServices& services)
    : engine_(engine), settings_(settings), loadsave_(loadsave), gameMemory_(gameMemory), backend_(backend), ads_(ads),
      services_(services), timers_(engine.clock) {}

void ForgetMe::forgetMeIfConfirmed() {
    showAlert(engine_, {txtAskTitle, txtAskBody, {txtNo, txtYes}, [this](int button) {
                            if (button == yesButton)
                                forgetMe();
                        }});
}

void ForgetMe::forgetMe() {
    // There may be no game service, in which case there is nobody to log out.
    if (auto* gamecenter = services_.gamecenter())
        gamecenter->requestLogout();

    // Before the audience is reset: a child's request would not say whose data to erase.
    backend_.callHomeForgetMe();

    // The one value goes to the stored answers, the backend and the ads alike, so that the three
    // agree on the audience after the reset.
    const auto audience =
        settings_.MARKET == vorlane::Market::Apple ? vorlane::MaturityLevel::Adults : vorlane::MaturityLevel::Children;
    // Gathers a line of text for each thing that stays: first the consent answers, if they could
    // not be reset, then each file with the system's reason in brackets.
    std::vector<std::string> left;
    if (!gameMemory_.forgetAnswers(audience)) // Its error dialog has said why.
        left.push_back(fmt::format(txtLeftAnswers, (loadsave_.documents() / GameMemory::fileName).string()));
    backend_.setMaturityLevel(audience);
    ads_.setMaturityLevel(audience);
    for (const platform::FileFailure& stayed : eraseFiles())
        left.push_back(fmt::format("{} ({})", stayed.path.string(), stayed.error.message()));

    // The list is captured by copy, since this runs after forgetMe() has returned. Ads are
    // switched off here and not earlier, just before the player is told the outcome.
    timers_.after(confirmationDelay, [=, this] {
        ads_.adsDisableAll();
        if (left.empty())
            showAlert(engine_, {txtDoneTitle, txtDoneBody, {txtDoneButton}});
        else
            showAlert(engine_, {txtLeftTitle, fmt::format(txtLeftBody, fmt::join(left, "\n")), {txtLeftButton}});
    });
}

// Returns one entry for each file that could not be erased; an empty result means that nothing was
// left behind.
std::vector<platform::FileFailure> ForgetMe::eraseFiles() const {
    std::vector<platform::FileFailure> stayed;
    // Each goes whatever became of the one before, and so does every copy the game kept aside of it, which holds what
    // the file held: the player asked for all of it to go.
    const auto erase = [&](std::string_view fileName, bool itself) {
        // The copies are looked up by the name of the file they came from, so they are found even
        // when the file itself is to stay.
        std::vector<std::string> names = loadsave_.damagedCopies(fileName);
        if (itself)
            names.insert(names.begin(), std::string(fileName));
        // eraseFile returns a value only on failure. That is recorded, and the loop goes on to the
        // next name.
        for (const std::string& name : names)
            if (auto failure = platform::eraseFile(loadsave_.documents() / name))
                stayed.push_back(std::move(*failure));
    };
    // Slots are numbered from 1 up to and including slotCount.
    for (int slot = 1; slot <= slotCount; ++slot)
        erase(slotFileName(slot), true);
    // The local game service reads this file anew each time, so it finds no achievements once the
    // file is gone, without being told.
    erase(LocalGameService::fileName, true);
    erase(GameMemory::fileName, false); // Itself it holds the answers just forgotten.
    return stayed;
}

} // namespace duskhold
