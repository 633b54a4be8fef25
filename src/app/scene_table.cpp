#include "app/scene_table.h"

#include "engine/engine.h"
#include "screens/game.h"

namespace duskhold {
namespace {

template <class SceneType>
void addScene(Game& game, std::string name) {
    game.engine.scenes().add(std::move(name),
                             [&game](Handle<Group> view) { return std::make_unique<SceneType>(game, view); });
}

} // namespace

void addScenes(Game& game) {
    game.engine.scenes().add("scene_splash", [](Handle<Group>) { return std::make_unique<Scene>(); });
}

} // namespace duskhold
