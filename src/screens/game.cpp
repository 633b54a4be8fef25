#include "screens/game.h"

#include "rules/rules.h"
#include "shell/save_slots.h"

namespace duskhold {

SessionRecord& Game::session() const {
    return rules.sessionManager.session.value();
}

void Game::saveSession() const {
    saveSlots.save(session());
}

} // namespace duskhold
