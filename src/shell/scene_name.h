#pragma once

#include "engine/scenes.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace duskhold {

/// The game's screens. The engine, the log and the driver know them by their stored names, which come from this one
/// table, so that a screen is never asked for by a name that no screen has.
enum class SceneName {
    Splash,
    Play,
    NewCharacter,
    Intro,
    Home,
    Rest,
    Train,
    Supplies,
    Status,
    ExploreMap,
    Explore,
    Combat,
    Ending,
};

inline constexpr std::array sceneNames{
    std::pair{SceneName::Splash, std::string_view("scene_splash")},
    std::pair{SceneName::Play, std::string_view("scene_play")},
    std::pair{SceneName::NewCharacter, std::string_view("scene_newcharacter")},
    std::pair{SceneName::Intro, std::string_view("scene_intro")},
    std::pair{SceneName::Home, std::string_view("scene_home")},
    std::pair{SceneName::Rest, std::string_view("scene_rest")},
    std::pair{SceneName::Train, std::string_view("scene_train")},
    std::pair{SceneName::Supplies, std::string_view("scene_supplies")},
    std::pair{SceneName::Status, std::string_view("scene_status")},
    std::pair{SceneName::ExploreMap, std::string_view("scene_exploremap")},
    std::pair{SceneName::Explore, std::string_view("scene_explore")},
    std::pair{SceneName::Combat, std::string_view("scene_combat")},
    std::pair{SceneName::Ending, std::string_view("scene_ending")},
};

/// The table is in the order of the enum, which the compiler checks.
constexpr std::string_view nameOf(SceneName scene) {
    return sceneNames[static_cast<std::size_t>(scene)].second;
}

static_assert([] {
    for (std::size_t index = 0; index < sceneNames.size(); ++index)
        if (static_cast<std::size_t>(sceneNames[index].first) != index)
            return false;
    return true;
}());

/// Goes to the screen, as the engine goes to the scene of its name.
inline void gotoScene(Scenes& scenes, SceneName scene, Transition transition) {
    scenes.gotoScene(std::string(nameOf(scene)), transition);
}

} // namespace duskhold
