#pragma once

#include "vorlane/ads/ads_configs.h"
#include "vorlane/market.h"

namespace duskhold::vorlane {

/// What the ad scheduler knows. Moments are whole seconds of its clock; delays are seconds, and may have a fraction.
struct AdState {
    bool IGNORE_ALL_AD_REQUESTS = true;
    bool IS_CONFIGURED = false;

    /// The plugin has reported its first initialisation.
    bool IS_STARTED = false;

    bool isShowingAd = false;
    bool isInChecklist = false;
    std::optional<Reward> lastReward;

    /// True only while the reward callback runs.
    bool completedLastRewardVideo = false;

    /// The next data event carries the plugin's version.
    bool captureNextEventData = false;
    std::string pluginVersion = "Not initialized";

    double delayBetweenAds = defaultOngoingDelay / 1s;
    double initialDelayBetweenAds = defaultInitialDelay / 1s;

    /// An auto ad waits this much longer than an ambush ad, so that a moment the game chooses gets the first chance.
    double autoAdMultiplier = 1.33;

    /// Both delays in effect count from here.
    double lastAdShownOn = 0;
    double currentAmbushAdDelayInEffect = initialDelayBetweenAds;
    double currentAutoAdDelayInEffect = initialDelayBetweenAds;
    std::optional<double> suspendedTime;

    std::optional<Market> market; ///< Nothing until configured.
    std::optional<bool> consentGiven;
    std::optional<MaturityLevel> maturityLevel;
    bool disableExternalStorage = true;
    AppKeys AppKey;
    std::string appKeyUsedAtStart;
};

} // namespace duskhold::vorlane
