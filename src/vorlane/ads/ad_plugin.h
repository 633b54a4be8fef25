#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold::vorlane {

enum class AdFormat { Interstitial, RewardedVideo };

constexpr std::string_view nameOf(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewardedVideo";
}

struct AdEvent {
    enum class Phase { Init, DataReceived, Failed, Displayed, PlaybackEnded, Closed, Clicked };

    Phase phase;
    std::string name = "adsRequest";
    std::optional<AdFormat> type;
    bool isError = false;

    /// The ad network.
    std::string provider;
    std::string response;

    /// The plugin's version, or the name of the reward that a video has earned.
    std::string data;
};

struct AdPluginSettings {
    std::vector<std::string_view> blockedNetworks;
    bool childDirectedTreatment = false;
    std::string appKey;
    bool testMode = false;
    std::vector<AdFormat> supportedFormats{AdFormat::Interstitial, AdFormat::RewardedVideo};
    bool skipStoragePermissionTest = true;
    bool hasUserConsent = false;
    std::function<void(const AdEvent&)> listener;
};

/// What loads and shows ads. It answers later, on the event thread, through the listener of its settings.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    /// May be called again, with other settings.
    virtual void init(AdPluginSettings settings) = 0;

    /// Also sends the version in a data event.
    virtual std::string getVersion() = 0;

    virtual bool isLoaded(AdFormat format) const = 0;
    virtual void show(AdFormat format) = 0;
};

} // namespace duskhold::vorlane
