/*
 * Registers a factory for each screen with the engine, under the text that nameOf gives its
 * SceneName. A scene is built only when its factory is called with a view, so registering is cheap
 * and needs no session. App's start-up does this before it goes to the first scene.
 */
#include "app/scene_table.h"

#include "engine/engine.h"
#include "screens/scene_combat.h"
#include "screens/scene_ending.h"
#include "screens/scene_explore.h"
#include "screens/scene_exploremap.h"
#include "screens/scene_home.h"
#include "screens/scene_intro.h"
#include "screens/scene_newcharacter.h"
#include "screens/scene_play.h"
#include "screens/scene_rest.h"
#include "screens/scene_splash.h"
#include "screens/scene_status.h"
#include "screens/scene_supplies.h"
#include "screens/scene_train.h"
#include "shell/scene_name.h"

namespace duskhold {
namespace {

// Serves scenes whose constructor takes just the game and a view. The factory keeps a reference to
// game, which must therefore outlive the engine's use of it.
template <class SceneType>
void addScene(Game& game, SceneName name) {
    game.engine.scenes().add(std::string(nameOf(name)),
                             [&game](Handle<Group> view) { return std::make_unique<SceneType>(game, view); });
}

} // namespace

void addScenes(Game& game, Transitions& transitions) {
    addScene<SceneSplash>(game, SceneName::Splash);
    // Registered by hand because ScenePlay also needs the transitions, again held by reference.
    game.engine.scenes().add(std::string(nameOf(SceneName::Play)), [&game, &transitions](Handle<Group> view) {
        return std::make_unique<ScenePlay>(game, view, transitions);
    });
    addScene<SceneNewCharacter>(game, SceneName::NewCharacter);
    addScene<SceneIntro>(game, SceneName::Intro);
    addScene<SceneHome>(game, SceneName::Home);
    addScene<SceneExploreMap>(game, SceneName::ExploreMap);
    // SceneExplore is made through its own create function, which the template cannot call.
    game.engine.scenes().add(std::string(nameOf(SceneName::Explore)),
                             [&game](Handle<Group> view) { return SceneExplore::create(game, view); });
    addScene<SceneRest>(game, SceneName::Rest);
    addScene<SceneTrain>(game, SceneName::Train);
    addScene<SceneSupplies>(game, SceneName::Supplies);
    addScene<SceneStatus>(game, SceneName::Status);
    addScene<SceneEnding>(game, SceneName::Ending);
    addScene<SceneCombat>(game, SceneName::Combat);
}

} // namespace duskhold
