#pragma once

#include "rules/generator/session_layout.h"
#include "rules/session.h"

#include <optional>

namespace duskhold {

class Diagnostics;

/// Owns the one session in memory. Rules and screens change it in place; nobody keeps a copy.
class SessionManager {
public:
    /// Starts with a fresh session. The layout names the locations and flags that a new session holds.
    SessionManager(SessionLayout layout, Diagnostics& diagnostics);

    /// Replaces the session with that of a new survivor.
    void instantiateSession();

    /// Replaces the session with the testers' survivor, in slot 3, who has found everything. Does not save.
    void generateDebugSession();

    /// The locations and flags of a new survivor, which follow from the data files.
    const SessionLayout& layout() const { return layout_; }

    /// Empty only on the slot screen, after it has loaded an empty slot or deleted a survivor.
    std::optional<SessionRecord> session;

private:
    SessionLayout layout_;
    Diagnostics& diagnostics_;
};

} // namespace duskhold
