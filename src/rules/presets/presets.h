#pragma once

namespace duskhold {

class Presenter;
class SessionManager;

/// Moves the survivor forward in one step. None of the presets saves, and none minds a cap.
class Presets {
public:
    Presets(SessionManager& sessions, Presenter& presenter);

    /// The player's "Skip the early game": day 20, with the bicycle, the bat and a clean conscience.
    void accelerateEarlyGame();

    /// For testers. Each asks first.
    void setEarlyGame();
    void setMidGame();

private:
    SessionManager& sessions_;
    Presenter& presenter_;
};

} // namespace duskhold
