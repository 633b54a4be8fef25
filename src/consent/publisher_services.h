#pragma once

#include "consent/achievements/achievements.h"
#include "vorlane/gamecenter.h"

namespace duskhold {

class Backend;
class Debugger;
class GameAds;
class GameMemory;
struct Settings;

/// What consent starts: the calls home, the ads and the game services. None of them runs before it.
class PublisherServices {
public:
    PublisherServices(Settings& settings, Debugger& debugger, const GameMemory& gameMemory, Backend& backend,
                      GameAds& ads, vorlane::GameService& provider);

    /// Runs each time the player leaves the title screen. False, with nothing started, when the stored audience level
    /// is none of the three.
    bool startPrivacySensativePlugins();

    /// Leaves the game services as they are.
    void stopPrivacySensativePlugins();

    /// Null until consent has started the game services, and always on a store that has none.
    vorlane::GameCenter* gamecenter() { return gamecenter_ ? &*gamecenter_ : nullptr; }

    /// Does nothing without game services, or while the player is signed out.
    void unlockAchievement(const Achievement& achievement);

    /// Unlocks what the success of an event, or of one of its options, has earned, if anything.
    void checkForAchievement(int eID, std::optional<int> eoID);

private:
    Settings& settings_;
    Debugger& debugger_;
    const GameMemory& gameMemory_;
    Backend& backend_;
    GameAds& ads_;
    vorlane::GameService& provider_;
    std::optional<vorlane::GameCenter> gamecenter_;
};

} // namespace duskhold
