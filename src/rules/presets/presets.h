#pragma once

namespace duskhold {

class Diagnostics;
class PlayerMessages;
class SessionManager;

/// Moves the survivor forward in one step. None of the presets saves, and none minds a cap.
class Presets {
public:
    Presets(SessionManager& sessions, Diagnostics& diagnostics, PlayerMessages& messages);

    /// The player's "Skip the early game": day 20, with the bicycle, the bat and a clean conscience.
    void accelerateEarlyGame();

    /// For testers. Each asks first.
    void setEarlyGame();
    void setMidGame();

private:
    SessionManager& sessions_;
    Diagnostics& diagnostics_;
    PlayerMessages& messages_;
};

} // namespace duskhold
