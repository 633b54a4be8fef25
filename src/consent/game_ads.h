#pragma once

#include "vorlane/advertising.h"

namespace duskhold {

class Engine;
class GameMemory;
class Reporting;
struct Settings;

/// The game's side of the ad scheduler: its configuration, and the calls through which the rest of the game reaches it.
/// With `useAds` off there is no scheduler, and every call returns at once.
class GameAds {
public:
    /// Configures the scheduler, but leaves starting it to consent.
    GameAds(const Settings& settings, const GameMemory& gameMemory, const Reporting& reporting, Engine& engine,
            vorlane::Advertising::PluginLoader loadPlugin, Log printToConsole);

    /// Null while ads are off.
    vorlane::Advertising* scheduler() { return ads_ ? &*ads_ : nullptr; }

    /// Configures, enables, starts and resets. Only adults get tailored ads.
    void startFor(vorlane::MaturityLevel audience);

    void setMaturityLevel(vorlane::MaturityLevel audience);
    void applyServerDelays(Millis initialDelay, Millis ongoingDelay);

    void adsShowIfEnoughTimeHasPassed();
    void adsShowNow(vorlane::AdKind typeOfAd, std::optional<vorlane::Reward> reward = {});
    void adsShowRewardAdNow(vorlane::Reward reward) { adsShowNow(vorlane::AdKind::Reward, std::move(reward)); }

    void adsSuspend() { ifAdsAreOn(&Advertising::suspendTimer); }
    void adsResume() { ifAdsAreOn(&Advertising::resumeTimer); }
    void adsDisableAll() { ifAdsAreOn(&Advertising::disableAds); }
    void adsEnableAll() { ifAdsAreOn(&Advertising::enableAds); }
    void adsResetAdTimers() { ifAdsAreOn(&Advertising::resetTimers); }
    void adsIsInChecklist() { ifAdsAreOn(&Advertising::setInChecklist, true); }
    void adsIsNotInChecklist() { ifAdsAreOn(&Advertising::setInChecklist, false); }

    void adsConfigureDontInitiate();

    /// Nothing connects ahead of consent, which calls `startFor`.
    void adsStartConnectingAndInitiateFirstNetwork() {}

    bool adsIsRewardAdServiceRunning() const { return ads_ && ads_->state().IS_STARTED; }
    bool adsIsRewardAdCached() { return ads_ && ads_->isAdCached(vorlane::AdKind::Reward); }

private:
    using Advertising = vorlane::Advertising;

    void ifAdsAreOn(auto operation, auto... arguments) {
        if (ads_)
            std::invoke(operation, *ads_, arguments...);
    }

    const Settings& settings_;
    const GameMemory& gameMemory_;
    Log log_;
    vorlane::AdsConfigs adsConfigs_;
    std::optional<Advertising> ads_;
};

} // namespace duskhold
