#pragma once

#include "base/log.h"
#include "engine/time/scope.h"
#include "vorlane/ads/ad_plugin.h"
#include "vorlane/ads/ad_state.h"

namespace duskhold::vorlane {

enum class AdKind {
    Auto,   ///< An interstitial that the scheduler's own timer asks for.
    Ambush, ///< An interstitial at a moment that the game chooses.
    Reward  ///< A rewarded video, which no delay holds back.
};

/// Decides when a full-screen ad is shown, and drives the plugin that shows it. It must be configured, enabled and
/// started first. A refusal is a result, a log line and perhaps a report to the game, never an error for the player.
class Advertising {
public:
    using WallClock = std::function<Millis()>;
    using PluginLoader = std::function<std::unique_ptr<AdPlugin>()>;

    /// The check timer runs on `clock`. The delays count on `wallClock`, which goes on while the game is suspended.
    Advertising(Clock& clock, WallClock wallClock, PluginLoader loadPlugin, Log log);

    const AdState& state() const { return state_; }
    bool pluginLoaded() const { return service_ != nullptr; }

    /// Touches no delay in effect: a new ongoing delay counts from the next reset.
    bool configure(AdsConfigs& adsConfigs, std::string_view calledFrom = "nil");

    /// Initialises the plugin for the audience, anew at every call. The scheduler is started once it answers.
    void start();
    void unloadAdPlugin();

    void setMaturityLevel(MaturityLevel level) { state_.maturityLevel = level; }
    void setInChecklist(bool isInChecklist) { state_.isInChecklist = isInChecklist; }

    /// True when an ad was handed to the plugin.
    bool displayAd(AdKind typeOfAd, bool ignoreTimers, std::optional<Reward> reward = {});
    bool isAdCached(AdKind typeOfAd);

    /// Negative once the ad is due.
    double secondsUntilNextAmbushAd() const;
    double secondsUntilNextAutoAd() const;

    void resetTimers();
    void suspendTimer();

    /// Time away does not count towards the next ad.
    void resumeTimer();

    void disableAds();

    /// Leaves the check timer as it is.
    void enableAds();
    void notWatchingAd();

    /// The answer arrives later, in `pluginVersion`.
    void getPluginVersion();

private:
    double now() const;
    void createTimerIfNeeded();
    void FUNC_CHECK_FOR_AUTO_AD();
    void divideDelays(double divisor);

    bool takeTroubleCallbacks(const AdCallbacks& offered);
    bool hasEveryKey(const AppKeys& keys) const;
    void fillInDefaults(AdsConfigs& adsConfigs) const;
    bool takeGameCallbacks(const AdCallbacks& offered);
    void takeValues(const AdsConfigs& adsConfigs);

    bool acceptsRequest(AdKind typeOfAd, bool ignoreTimers);

    void listener(const AdEvent& event);
    void handleFailure(const AdEvent& event);
    void handlePlaybackEnded(const AdEvent& event);
    void resumeAfterAd();

    void log(std::string_view line) const { log_(line); }

    /// Silent until a configuration has brought the callback.
    void reportError(std::string_view text) const;
    void reportWarning(std::string_view text) const;

    /// Logs the line, makes the report and returns false.
    bool fail(std::string_view line, std::string_view report) const;

    WallClock wallClock_;
    PluginLoader loadPlugin_;
    Log log_;
    AdCallbacks callbacks_;
    AdState state_;
    Scope scope_;

    /// Created once, then only paused and resumed.
    Task timer_;
    std::unique_ptr<AdPlugin> service_;
};

} // namespace duskhold::vorlane
