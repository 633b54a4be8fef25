#pragma once

#include "app/app.h"
#include "drive/pilot.h"

namespace duskhold {

/// A game that notes what it would have played and opened, and lets neither out.
class WatchedGame {
public:
    explicit WatchedGame(AppOptions options);

    Game& game() { return app_.game(); }

    /// For a test or a benchmark that switches a mode on while the game runs.
    Settings& settings() { return app_.settings(); }

    /// The sound files started since this was last asked.
    std::vector<std::string> heard();

    /// The web and mail addresses opened since this was last asked.
    std::vector<std::string> opened();

private:
    AppOptions watching(AppOptions options);

    std::vector<std::string> heard_;
    std::vector<std::string> opened_;
    App app_;
};

/// The whole game, off screen and on a virtual clock, with a pilot at the controls. Tests and `duskhold-drive` both
/// play through it.
class Driver : public WatchedGame, public Pilot {
public:
    explicit Driver(AppOptions options);

    /// Waits, in real time and for five seconds at most, for the requests in flight. False when some still are.
    bool settle();
};

} // namespace duskhold
