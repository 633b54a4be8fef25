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

namespace duskhold {
namespace {

template <class SceneType>
void addScene(Game& game, std::string name) {
    game.engine.scenes().add(std::move(name),
                             [&game](Handle<Group> view) { return std::make_unique<SceneType>(game, view); });
}

} // namespace

void addScenes(Game& game) {
    addScene<SceneSplash>(game, "scene_splash");
    addScene<ScenePlay>(game, "scene_play");
    addScene<SceneNewCharacter>(game, "scene_newcharacter");
    addScene<SceneIntro>(game, "scene_intro");
    addScene<SceneHome>(game, "scene_home");
    addScene<SceneExploreMap>(game, "scene_exploremap");
    game.engine.scenes().add("scene_explore", [&game](Handle<Group> view) { return SceneExplore::create(game, view); });
    addScene<SceneRest>(game, "scene_rest");
    addScene<SceneTrain>(game, "scene_train");
    addScene<SceneSupplies>(game, "scene_supplies");
    addScene<SceneStatus>(game, "scene_status");
    addScene<SceneEnding>(game, "scene_ending");
    addScene<SceneCombat>(game, "scene_combat");
}

} // namespace duskhold
