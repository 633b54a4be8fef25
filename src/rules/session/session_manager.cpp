/*
 * Keeps the one session in memory by replacing it whole, with a fresh or a testers' record, both
 * built from the layout given at construction.
 */
#include "rules/session/session_manager.h"

#include "rules/outlets.h"
#include "rules/session/session_defaults.h"

namespace duskhold {

SessionManager::SessionManager(SessionLayout layout, Diagnostics& diagnostics)
    : layout_(std::move(layout)), diagnostics_(diagnostics) {
    instantiateSession();
}

void SessionManager::instantiateSession() {
    diagnostics_.print("GameSession: Being instantiated");
    session = freshSession(layout_);
}

void SessionManager::generateDebugSession() {
    session = testersSession(layout_);
}

} // namespace duskhold
