/*
 * Turns the consented services on and off, and passes earned achievements on to the game services.
 * Starting reads the audience level from the consent record, so the answers must be stored there
 * first. The game services object is created on the first start that wants it and then kept, which
 * is why the achievement calls test for it.
 */
#include "consent/publisher_services.h"

#include "consent/backend.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "shell/debugger.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {

PublisherServices::PublisherServices(Settings& settings, Debugger& debugger, const GameMemory& gameMemory,
                                     Backend& backend, GameAds& ads, vorlane::GameService& provider)
    : settings_(settings), debugger_(debugger), gameMemory_(gameMemory), backend_(backend), ads_(ads),
      provider_(provider) {}

bool PublisherServices::startPrivacySensativePlugins() {
    debugger_.printToConsole("\nOPT-IN.START: Initializing post opt-in code, with this audience in mind: " +
                             gameMemory_.maturityLevelText());
    const auto audience = gameMemory_.maturityLevel();
    // Checked before anything is switched on, so a bad level changes no setting and makes no call.
    // A missing level is logged as "nil".
    if (!audience) {
        debugger_.printToConsole("ERROR: OPT-IN.START: unexpected maturity level found: " +
                                 gameMemory_.maturityLevelText());
        return false;
    }

    // Reporting drops its session, milestone and trouble events while this flag is off.
    settings_.useZidudare = true;
    backend_.callHomeInitial();
    ads_.startFor(*audience);
    if (settings_.useGameCenter) {
        debugger_.printToConsole(".. starting GC!");
        // Later starts reuse the object, but still initialise it again with the remembered
        // sign-in.
        if (!gamecenter_)
            gamecenter_.emplace(provider_, [this](std::string_view line) { debugger_.printToConsole(line); });
        gamecenter_->initGameCenter(settings_.MARKET, gameMemory_.gameCenterMemory());
    }
    return true;
}

void PublisherServices::stopPrivacySensativePlugins() {
    debugger_.printToConsole("\nOPT-IN.STOP_PLUGINS!");
    debugger_.printToConsole(".. disabling backbone");
    settings_.useZidudare = false;
    if (settings_.useAds)
        debugger_.printToConsole(".. disabling ads");
    // Runs whether or not ads are in use; only the log line depends on that.
    ads_.adsDisableAll();
}

void PublisherServices::unlockAchievement(const Achievement& achievement) {
    // Before the game services exist, an unlock is dropped, not queued.
    if (gamecenter_)
        gamecenter_->unlockAchievement({achievement.appleID(), achievement.googleID()});
}

void PublisherServices::checkForAchievement(int eID, std::optional<int> eoID) {
    // Null when the deed earns nothing, which is the case the log calls "no achievement".
    const Achievement* earned = achievementForDeed(eID, eoID);
    debugger_.printToLog(fmt::format("checkForAchievement: event {}, option {}: {}", eID,
                                     eoID ? std::to_string(*eoID) : "none", earned ? earned->key : "no achievement"));
    if (earned)
        unlockAchievement(*earned);
}

} // namespace duskhold
