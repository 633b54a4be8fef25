#pragma once

#include "rules/data/game_data.h"

#include <filesystem>

namespace duskhold {

class Backend;
class Common;
class ConsentWalls;
class Debugger;
class Engine;
class ForgetMe;
class GameAds;
class GameMemory;
class Gui;
class Links;
class LoadSave;
class LoadingWall;
class MusicManager;
class PrivacyViewer;
class PublisherServices;
class Random;
class SaveSlots;
class ScreenShaker;
class Sounds;
struct Rules;
struct SessionRecord;
struct Settings;
struct Transitions;

namespace platform {
class Http;
}

/// Reads files of the assets as they are on disk now.
AssetReader assetReaderOf(const std::filesystem::path& assets);

/// Every module of one running game, as the screens reach them. The App owns them, and they outlive every scene.
/// The settings and the transitions are read here; the two tools that change them are handed them on their own.
struct Game {
    const Settings& settings;
    const std::filesystem::path& assets;
    const Transitions& transitions;
    Random& random;
    Debugger& debugger;
    Engine& engine;
    LoadSave& loadsave;
    SaveSlots& saveSlots;
    Rules& rules;
    ScreenShaker& shaker; ///< Of the whole stage.
    Gui& gui;
    Sounds& sounds;
    MusicManager& musicManager;
    Common& common;
    Links& links;
    LoadingWall& loadingWall;

    GameMemory& gameMemory;
    platform::Http& http;
    Backend& backend;
    GameAds& ads;
    PublisherServices& services;
    ForgetMe& forgetMe;
    PrivacyViewer& privacy;
    ConsentWalls& walls;

    /// The save slot that was last chosen, 1 to 3.
    int slot = 0;

    /// Reads files of the assets as they are on disk now.
    AssetReader assetReader() const;

    /// The survivor in play. Throws when there is none, which can only be on the slot screen.
    SessionRecord& session() const;

    /// Writes the session to its slot file. A failure has been shown to the player when this returns.
    void saveSession() const;
};

} // namespace duskhold
