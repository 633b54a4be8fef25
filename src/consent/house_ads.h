#pragma once

#include "engine/display/group.h"
#include "vorlane/ads/ad_plugin.h"

namespace duskhold {

/// An ad plugin without a network behind it: it shows a card of our own, so nothing about the player goes anywhere.
/// An interstitial can be closed at once. So can a rewarded one, but it pays only if it is left up until its bar is
/// full.
class HouseAds : public vorlane::AdPlugin {
public:
    /// The game goes on under a card, so no ad counts as loaded during the scene that cannot wait for the player.
    HouseAds(Engine& engine, std::string realTimeScene);

    void init(vorlane::AdPluginSettings settings) override;
    std::string getVersion() override;
    bool isLoaded(vorlane::AdFormat format) const override;
    void show(vorlane::AdFormat format) override;

private:
    void raise(vorlane::AdEvent::Phase phase, std::optional<vorlane::AdFormat> format = {}, std::string data = {});
    void playForReward();

    Engine& engine_;
    std::string realTimeScene_;
    vorlane::AdPluginSettings settings_;
    Owned<Group> card_;
    Scope events_;
};

} // namespace duskhold
