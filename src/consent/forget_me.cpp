#include "consent/forget_me.h"

#include "consent/achievements/local_game_service.h"
#include "consent/backend.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent/publisher_services.h"
#include "engine/controls/alert.h"
#include "engine/engine.h"
#include "rules/session.h"
#include "rules/session/session_json.h"
#include "shell/settings.h"
#include "shell/storage/loadsave.h"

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
    if (auto* gamecenter = services_.gamecenter())
        gamecenter->requestLogout();

    // Before the audience is reset: a child's request would not say whose data to erase.
    backend_.callHomeForgetMe();

    const auto audience =
        settings_.MARKET == "apple" ? vorlane::MaturityLevel::Adults : vorlane::MaturityLevel::Children;
    const bool answersErased = gameMemory_.forgetAnswers(audience);
    backend_.setMaturityLevel(audience);
    ads_.setMaturityLevel(audience);
    const bool filesErased = eraseFiles();

    timers_.after(confirmationDelay, [=, this] {
        ads_.adsDisableAll();
        if (answersErased && filesErased)
            showAlert(engine_, {txtDoneTitle, txtDoneBody, {txtDoneButton}});
    });
}

bool ForgetMe::eraseFiles() const {
    bool allGone = true;
    const auto erase = [&](std::string_view fileName) {
        allGone &= loadsave_.deleteTable(fileName);
        // The player asked for everything to go, so the damaged copies that the game otherwise never deletes go too.
        for (const std::string& copy : loadsave_.damagedCopies(fileName))
            allGone &= loadsave_.deleteTable(copy);
    };
    for (int slot = 1; slot <= slotCount; ++slot)
        erase(slotFileName(slot));
    erase(LocalGameService::fileName);
    return allGone;
}

} // namespace duskhold
