#pragma once

#include "engine/time/scope.h"
#include "platform/files.h"

#include <vector>

namespace duskhold {

class Backend;
class Engine;
class GameAds;
class GameMemory;
class LoadSave;
class PublisherServices;
struct Settings;

/// Erases what the game keeps about the player, and asks the backend to do the same: the consent answers, the
/// survivors, the achievements, and every damaged copy of them that the game set aside. The completion marker, the
/// server configuration and the device's id stay.
class ForgetMe {
public:
    ForgetMe(Engine& engine, const Settings& settings, const LoadSave& loadsave, GameMemory& gameMemory,
             Backend& backend, GameAds& ads, PublisherServices& services);

    void forgetMeIfConfirmed();

    /// Without asking. What cannot be erased is passed by and named to the player, who is then not told that all is
    /// gone.
    void forgetMe();

private:
    /// What stays.
    std::vector<platform::FileFailure> eraseFiles() const;

    Engine& engine_;
    const Settings& settings_;
    const LoadSave& loadsave_;
    GameMemory& gameMemory_;
    Backend& backend_;
    GameAds& ads_;
    PublisherServices& services_;
    Scope timers_;
};

} // namespace duskhold
