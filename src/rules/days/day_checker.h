#pragma once

namespace duskhold {

class Changer;
class Diagnostics;
class Milestones;
class PlayerMessages;
class SoundPlayer;
class SessionManager;
struct PlayState;

/// Runs each time a day has been spent: ends the game when no days are left, and plays the radio on its nine days.
class DayChecker {
public:
    DayChecker(SessionManager& sessions, Changer& changer, PlayState& play, Diagnostics& diagnostics,
               SoundPlayer& sounds, PlayerMessages& messages, Milestones& milestones);

    /// `day` is the session's `daysPlayed`, this day included. True when the time-out ending has started.
    bool checkDay(double day);

private:
    SessionManager& sessions_;
    Changer& changer_;
    PlayState& play_;
    Diagnostics& diagnostics_;
    SoundPlayer& sounds_;
    PlayerMessages& messages_;
    Milestones& milestones_;
};

} // namespace duskhold
