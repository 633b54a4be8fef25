/*
 * Holds the ad scheduler and the configuration it is given. The constructor fills the
 * configuration and hands it over without starting anything; startFor completes it for the chosen
 * audience and starts the scheduler. Server delays may arrive before or after that, since they are
 * kept in the same configuration and sent again with it. With ads off the scheduler is not
 * created, and the methods here check for that first.
 */
#include "consent/game_ads.h"

#include "consent/game_memory.h"
#include "consent/reporting.h"
#include "engine/engine.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {

using vorlane::MaturityLevel;

namespace {

/// Only two stores have a key. On any other the configuration is refused, and ads never start.
std::string appKeyOf(const Settings& settings) {
    using enum vorlane::Market;
    return settings.MARKET == Google ? settings.googleAppKey : settings.MARKET == Apple ? settings.appleAppKey : "";
}

/// The game gives no rewards and keeps its sound on, so the scheduler's reports only become analytics events.
vorlane::AdCallbacks callbacksTo(const Reporting& reporting) {
    // The lambdas refer to the reporting object itself and not to this function's parameter, so
    // they stay valid after the return for as long as that object lives. The provider's name is
    // passed twice, as both parts of the event; the second argument of the callback is ignored.
    const auto adEvent = [&](std::string_view provider, auto) { reporting.callHomeAdEvent(provider, provider); };
    return {.FUNC_CALLHOME_ERROR = [&](std::string_view text) { reporting.callHomeEpicError(text, text); },
            .FUNC_CALLHOME_WARNING = [&](std::string_view text) { reporting.callHomeWarning(text, text); },
            .FUNC_MUTE_GAME = [] {},
            .FUNC_UNMUTE_GAME = [] {},
            .FUNC_CALLHOME_SAW_AD = std::bind_front(&Reporting::callHomeSawAd, &reporting),
            .FUNC_CALLHOME_FAILED_AD = adEvent,
            .FUNC_CALLHOME_COMPLETED_AD = adEvent,
            .FUNC_CALLHOME_TAPPED_AD = adEvent,
            .FUNC_FINISHED_VIDEO_AD = [](auto, auto) {}};
}

} // namespace

GameAds::GameAds(const Settings& settings, const GameMemory& gameMemory, const Reporting& reporting, Engine& engine,
                 vorlane::Advertising::PluginLoader loadPlugin, Log printToConsole)
    : settings_(settings), gameMemory_(gameMemory), log_(std::move(printToConsole)) {
    // Returning here leaves ads_ empty, which is what the other methods test for.
    if (!settings.useAds)
        return;
    const std::string appKey = appKeyOf(settings);
    // The delays are starting values, four minutes and then three, until applyServerDelays
    // replaces them. Consent and audience come from the stored answers and are overwritten by
    // startFor.
    adsConfigs_ = {.market = settings.MARKET,
                   .initialDelay = 240s,
                   .ongoingDelay = 180s,
                   .appodeal{.consentGiven = gameMemory.hasUserAlreadyOpttedIn(),
                             .AppKey{appKey, appKey, appKey},
                             .maturityLevel = gameMemory.maturityLevel()},
                   .callbacks = callbacksTo(reporting)};
    // Must precede the configure call below, which does nothing while there is no scheduler.
    ads_.emplace(engine.clock, std::bind_front(&Engine::wallTime, &engine), std::move(loadPlugin), log_);
    adsConfigureDontInitiate();
}

void GameAds::adsConfigureDontInitiate() {
    if (ads_)
        ads_->configure(adsConfigs_);
}

// Safe to reach with ads off, where it does nothing. The order counts: the configuration has to be
// complete before it is sent, and sent before the scheduler is enabled and started. Enabling also
// undoes an earlier adsDisableAll(), and the timers are reset last, once the scheduler has been
// started.
void GameAds::startFor(MaturityLevel audience) {
    if (!ads_)
        return;
    log_(fmt::format(".. starting ads for this audience: {}", nameOf(audience)));
    ads_->setMaturityLevel(audience);
    // Replaces the stored consent: true for adults, false for every other audience.
    adsConfigs_.appodeal.consentGiven = audience == MaturityLevel::Adults;
    adsConfigs_.appodeal.maturityLevel = audience;
    // Read again here, since the stored answer may have changed after the configuration was first
    // filled.
    adsConfigs_.disableExternalStorage = gameMemory_.disableExternalStorage();

    log_(".. sending in config to ad plugin!");
    ads_->configure(adsConfigs_);
    adsEnableAll();
    ads_->start();
    adsResetAdTimers();
}

// Passes the audience on only when mediation is in use as well; it neither configures nor starts
// anything.
void GameAds::setMaturityLevel(MaturityLevel audience) {
    if (ads_ && settings_.useAdMediation)
        ads_->setMaturityLevel(audience);
}

// Changes the two delays and sends the whole configuration again, so the audience and callbacks
// set earlier go along unchanged. It does not start the scheduler: delays that arrive before
// consent are kept, and startFor sends them too.
void GameAds::applyServerDelays(Millis initialDelay, Millis ongoingDelay) {
    if (!ads_)
        return;
    adsConfigs_.initialDelay = initialDelay;
    adsConfigs_.ongoingDelay = ongoingDelay;
    adsConfigs_.disableExternalStorage = gameMemory_.disableExternalStorage();
    ads_->configure(adsConfigs_, "zidudareInfo.SERVER_UPDATE_FUNC()");
}

// Leaves it to the scheduler's timers whether an ad appears, so it can be called at every suitable
// moment.
void GameAds::adsShowIfEnoughTimeHasPassed() {
    if (ads_)
        ads_->displayAd(vorlane::AdKind::Ambush, /*ignoreTimers=*/false);
}

// Passes over the timers, for ads that the game asks for at a given moment. The reward is
// optional; adsShowRewardAdNow comes through here with one.
void GameAds::adsShowNow(vorlane::AdKind typeOfAd, std::optional<vorlane::Reward> reward) {
    if (ads_)
        ads_->displayAd(typeOfAd, /*ignoreTimers=*/true, std::move(reward));
}

} // namespace duskhold
