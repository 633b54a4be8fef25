#pragma once

#include "engine/time/scope.h"

namespace duskhold {

class Backend;
class Engine;
class GameAds;
class GameMemory;
class LoadSave;
class PublisherServices;
struct Settings;

/// Erases what the game keeps about the player, and asks the backend to do the same. The completion marker and the
/// server configuration stay.
class ForgetMe {
public:
    ForgetMe(Engine& engine, const Settings& settings, const LoadSave& loadsave, GameMemory& gameMemory,
             Backend& backend, GameAds& ads, PublisherServices& services);

    void forgetMeIfConfirmed();

    /// Without asking. When a file cannot be erased the player gets the error dialog, and is not told that all is gone.
    void forgetMe();

private:
    bool eraseFiles() const;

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
