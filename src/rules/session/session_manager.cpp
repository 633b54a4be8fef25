#include "rules/session/session_manager.h"

#include "rules/presenter.h"
#include "rules/session/session_defaults.h"

namespace duskhold {

SessionManager::SessionManager(SessionLayout layout, Presenter& presenter)
    : layout_(std::move(layout)), presenter_(presenter) {
    instantiateSession();
}

void SessionManager::instantiateSession() {
    presenter_.print("GameSession: Being instantiated");
    session = freshSession(layout_);
}

void SessionManager::generateDebugSession() {
    session = testersSession(layout_);
}

} // namespace duskhold
