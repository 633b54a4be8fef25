#pragma once

#include "vorlane/backend/content_packages.h"
#include "vorlane/backend/key_generator.h"
#include "vorlane/zidudare.h"

namespace duskhold {

class Debugger;
class Engine;
class GameAds;
class GameMemory;
class Reporting;
struct Settings;

/// The game's line to the maker's backend: it reports events, and applies the server configurations that come back.
class Backend {
public:
    /// Sets the call-home client up and applies the stored configuration again. Nothing is sent.
    Backend(const Settings& settings, Debugger& debugger, GameMemory& gameMemory, const Reporting& reporting,
            GameAds& ads, Engine& engine, platform::Http& http, vorlane::Device device);

    // None of these sends anything while `useZidudare` is off.
    void callHome(std::string_view primary, std::string_view secondary);
    void callHomeInitial();
    void callHomeForgetMe();

    /// An answer at the age wall does not come here: it takes effect at the next launch.
    void setMaturityLevel(vorlane::MaturityLevel level) { zidudare_.maturityLevel = level; }

private:
    void processServerConfigInDatabase();
    void updateServerConfig(std::string_view version, std::string_view rawText, bool fromStore);
    void apply(const vorlane::ServerConfigRecord& record, std::string_view rawText);
    void generateKeys(std::string_view rawText);

    const Settings& settings_;
    Debugger& debugger_;
    GameMemory& gameMemory_;
    const Reporting& reporting_;
    GameAds& ads_;
    Engine& engine_;
    vorlane::Device device_;
    vorlane::ZidudareInfo zidudareInfo_;
    vorlane::Zidudare zidudare_;
    vorlane::ContentPackages packages_;
    vorlane::KeyGenerator keyGenerator_;
};

/// The machine the game is running on.
vorlane::Device thisDevice(const std::filesystem::path& documents, const std::filesystem::path& assets);

} // namespace duskhold
