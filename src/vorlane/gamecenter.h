#pragma once

#include "base/log.h"
#include "vorlane/games/game_service.h"
#include "vorlane/market.h"

namespace duskhold::vorlane {

/// One achievement, as each provider knows it.
struct AchievementParams {
    std::string appleID;
    std::string googleID;
};

/// Sign-in and achievements behind one set of operations, whichever store the game came from. Every operation first
/// tests that the service is ready; a refusal is logged and reported, changes nothing and returns false. Nothing is
/// queued: an achievement earned while signed out is lost.
class GameCenter {
public:
    GameCenter(GameService& service, Log log) : service_(service), log_(std::move(log)) {}

    /// Once a run. The service is ready when its "init" event has arrived.
    bool initGameCenter(Market market, bool autoLoginAllowed);

    bool isGCConnectActive() const;

    /// The outcome of signing in or out arrives as an event.
    bool doLogin(bool userInitiated);
    bool requestLoginAutomated();
    bool requestLoginUserInitiated();
    bool requestLogout();

    bool unlockAchievement(const AchievementParams& achievementParams);
    bool showAchievements();

    Log FUNC_CALLHOME_ERROR = [](std::string_view) {};
    Log FUNC_CALLHOME_WARNING = [](std::string_view) {};

    /// Raised after every event of the provider.
    std::function<void()> gcStatusChanged = [] {};

private:
    bool isFullyWorking(bool checkLoginToo) const;

    void listener(const GameServiceEvent& event);
    void handleAppleEvent(const GameServiceEvent& event);
    void handleGoogleInit(const GameServiceEvent& event);
    void handleGoogleLogin(const GameServiceEvent& event);

    /// These log, report and return false. The report is the log line unless it is given.
    bool warn(std::string_view line, std::string_view report = {}) const;
    bool fail(std::string_view line, std::string_view report = {}) const;

    GameService& service_;
    Log log_;
    std::optional<Provider> PROVIDER;
    bool INITIALIZED = false;
    bool LOGGEDIN = false;
    bool PERMITAUTOLOGIN = false;
};

} // namespace duskhold::vorlane
