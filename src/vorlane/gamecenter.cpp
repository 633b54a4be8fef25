#include "vorlane/gamecenter.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

bool GameCenter::initGameCenter(Market market, bool autoLoginAllowed) {
    log_(fmt::format("\nGC.INIT (v2)! market={}, autoLoginAllowed={}", nameOf(market), autoLoginAllowed));
    if (market != Market::Apple && market != Market::Google)
        return fail(".. unsupported market, aborting! (v2)",
                    fmt::format("ERROR (v2): Unsupported market, aborting! Given: {}", nameOf(market)));
    if (PROVIDER)
        return warn(".. gc.service already flagged as init! Aborting! (v2)",
                    "WARNING (v2): GC.INIT: gc.service already flagged as init! Aborting!");

    PERMITAUTOLOGIN = autoLoginAllowed;
    PROVIDER = market == Market::Apple ? Provider::Apple : Provider::Google;
    log_(PROVIDER == Provider::Apple ? ".. initializing" : ".. initializing (v2)");
    service_.init(*PROVIDER, [this](const GameServiceEvent& event) { listener(event); });
    if (PROVIDER == Provider::Google) {
        log_(".. enabling debug mode! (v2)");
        service_.enableDebug();
    }
    return true;
}

bool GameCenter::isFullyWorking(bool checkLoginToo) const {
    log_(checkLoginToo ? "\nGC.STATUS_CHECK (v2): Checking status of service, init, and login:"
                       : "\nGC.STATUS (v2): Checking status of service, init, but NOT login:");
    if (!PROVIDER) {
        log_(".. FAILURE (v2) -> service provider (Google/Apple) is nil!");
    } else if (!INITIALIZED) {
        log_(".. FAILURE (v2) -> service not nil, but not initialized!");
    } else if (checkLoginToo && !(PROVIDER == Provider::Apple ? LOGGEDIN : service_.isConnected())) {
        log_(".. FAILURE (v2) -> service good, but user not logged in!");
    } else {
        log_(checkLoginToo ? ".. SUCCESS (v2) -> service good and player logged in!"
                           : ".. SUCCESS (v2) -> service is good! (didn't check login)");
        return true;
    }
    return false;
}

bool GameCenter::isGCConnectActive() const {
    log_("GC (v2): CHECK LOGIN! Here's current status:");
    return isFullyWorking(true);
}

bool GameCenter::doLogin(bool userInitiated) {
    log_("\nGC.LOGIN!");
    if (!isFullyWorking(false))
        return warn("WARNING: GC.LOGIN: Service bad!");
    if (PROVIDER == Provider::Apple) {
        log_(".. apple doesn't support login requests! (it's automatic)");
        LOGGEDIN = true;
    } else {
        service_.login(userInitiated);
    }
    return true;
}

bool GameCenter::requestLoginAutomated() {
    if (!isFullyWorking(false))
        return warn("WARNING (v2): GC.LOGIN_AUTO: Service is bad!");
    if (!PERMITAUTOLOGIN) {
        log_("GC.LOGIN_AUTO (v2): Was asked for auto login, but gc.PERMITAUTOLOGIN is FALSE! Did you forget to set "
             "during INIT?");
        return false;
    }
    log_("\nGC.LOGIN_AUTO! (v2)");
    return doLogin(false);
}

bool GameCenter::requestLoginUserInitiated() {
    if (!isFullyWorking(false))
        return warn("WARNING (v2): GC.LOGIN_MANUAL: Service is bad!");
    log_("\nGC.LOGIN_MANUAL! (v2)");
    return doLogin(true);
}

bool GameCenter::requestLogout() {
    log_("\nGC.LOGOUT! (v2)");
    if (!isFullyWorking(true))
        return warn(".. WARNING (v2) -> Service is bad or not logged in!",
                    "WARNING: GC.LOGOUT: Service is bad or not logged in!");
    if (PROVIDER == Provider::Apple) {
        log_(".. WARNING (v2) -> Apple doesn't support logouts, aborting!");
        return false;
    }
    log_(".. checks validation, logging out now! (v2)");
    service_.logout();
    return true;
}

bool GameCenter::unlockAchievement(const AchievementParams& achievementParams) {
    if (!isFullyWorking(true))
        return warn("WARNING: GC.UNLOCKACHIEVEMENT (v2): Service bad or player not logged in!",
                    "WARNING (v2): GC.UNLOCKACHIEVEMENT: Service bad or player not logged in!");
    log_("\nGC.UNLOCKACHIEVEMENT! (v2)");
    const bool isApple = PROVIDER == Provider::Apple;
    const std::string_view store = isApple ? "Apple" : "Google";
    const std::string& id = isApple ? achievementParams.appleID : achievementParams.googleID;
    if (id.empty())
        return fail(fmt::format("ERROR (v2): GC.UNLOCKACHIEVEMENT: Can't unlock {} achievement, it's nil!", store));
    log_(fmt::format(".. {} id {}", store, id));
    service_.unlock(id);
    return true;
}

bool GameCenter::showAchievements() {
    if (!isFullyWorking(true))
        return warn("WARNING (v2): GC.SHOWACHIEVEMENTS: Service is bad or not logged in!");
    log_("\nGC.SHOWACHIEVEMENTS (v2)");
    service_.showAchievements();
    return true;
}

bool GameCenter::warn(std::string_view line, std::string_view report) const {
    log_(line);
    FUNC_CALLHOME_WARNING(report.empty() ? line : report);
    return false;
}

bool GameCenter::fail(std::string_view line, std::string_view report) const {
    log_(line);
    FUNC_CALLHOME_ERROR(report.empty() ? line : report);
    return false;
}

} // namespace duskhold::vorlane
