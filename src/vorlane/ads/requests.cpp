// How the scheduler answers a request for an ad.

#include "base/number.h"
#include "vorlane/advertising.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

std::string_view nameOf(AdKind kind) {
    return kind == AdKind::Auto ? "auto" : kind == AdKind::Ambush ? "ambush" : "reward";
}

// Auto and Ambush both map to the interstitial, so a loaded interstitial satisfies isLoaded for
// either of them.
AdFormat formatOf(AdKind kind) {
    return kind == AdKind::Reward ? AdFormat::RewardedVideo : AdFormat::Interstitial;
}

} // namespace

// The request must pass acceptsRequest and then isAdCached before the timer is suspended or the
// plugin is told to show anything. A refusal returns false and leaves the log to say why.
bool Advertising::displayAd(AdKind typeOfAd, bool ignoreTimers, std::optional<Reward> reward) {
    log("\nADS.SHOW (1/2): Received ad request!");
    log(fmt::format(".. typeOfAd -> {}", nameOf(typeOfAd)));
    log(fmt::format(".. ignoreTimers -> {}", ignoreTimers));
    log(".. rewardType -> " + (reward ? reward->type : "nil"));
    log(".. rewardID -> " + (reward ? std::to_string(reward->id) : "nil"));
    // Stored before the checks, because acceptsRequest looks for the reward in the state and not
    // in the parameter. A request without a reward therefore clears the previous one, even if it
    // is then refused. The log lines above must stay ahead of this move.
    state_.lastReward = std::move(reward);
    createTimerIfNeeded();

    if (!acceptsRequest(typeOfAd, ignoreTimers))
        return false;
    log(fmt::format(".. SUCCESS -> Core validation ok, requesting '{}' now...", nameOf(typeOfAd)));
    if (!isAdCached(typeOfAd)) {
        log(".. FAILURE -> After checking, ad was not loaded or showable!");
        return false;
    }

    suspendTimer();
    // Set before show, so the flag already stands if the plugin raises an event from inside that
    // call.
    state_.isShowingAd = true;
    log("\nADS.SHOW (2/2): Finalizing ad request!");
    log(".. muting game if not already");
    log(fmt::format(".. showing '{}'!", nameOf(formatOf(typeOfAd))));
    service_->show(formatOf(typeOfAd));
    return true;
}

// The first check that fails decides the answer. The ignore switch and a running delay are
// ordinary refusals and are only logged, a missing flag or reward goes to the error callback, and
// an ad already showing goes to the warning callback.
bool Advertising::acceptsRequest(AdKind typeOfAd, bool ignoreTimers) {
    const auto refuse = [this](std::string_view line) {
        log(line);
        return false;
    };
    const auto refuseWithout = [this](std::string_view flag) {
        return fail(fmt::format("ERROR: ADS.SHOW: ads.{} is FALSE but was asked to show ad!", flag),
                    fmt::format("ads.displayAd: FAILURE -> ads.{} is FALSE but was asked to display ad!", flag));
    };

    if (state_.IGNORE_ALL_AD_REQUESTS)
        return refuse(".. FAILURE -> IGNORE_ALL_AD_REQUESTS is on, ignoring this request!");
    if (!state_.IS_CONFIGURED)
        return refuseWithout("IS_CONFIGURED");
    if (!state_.IS_STARTED)
        return refuseWithout("IS_STARTED");

    if (typeOfAd != AdKind::Reward && !ignoreTimers) {
        const bool isAuto = typeOfAd == AdKind::Auto;
        // With a delay of 120 and 90 seconds since the last ad, 30 are left and the request is
        // refused. Exactly 0 passes.
        if (const double left = isAuto ? secondsUntilNextAutoAd() : secondsUntilNextAmbushAd(); left > 0)
            return refuse(
                fmt::format(".. FAILURE -> {}s left until {} ad ready!", numberText(left), isAuto ? "AUTO" : "AMBUSH"));
    }
    if (typeOfAd == AdKind::Reward && !state_.lastReward) {
        constexpr std::string_view txtNoReward =
            "ERROR: ADS.SHOW: Reward ad requested but ads.rewardType or ads.rewardID was nil! Can't callback!";
        return fail(txtNoReward, txtNoReward);
    }
    if (state_.isShowingAd) {
        log(".. WARNING: ads.isShowingAd is TRUE, can't show new ad yet!");
        log(".. resetting timers just in case we're jammed");
        reportWarning("ads.displayAd: FAILURE -> ads.isShowingAd is TRUE, can't display ad yet!");
        // As isShowingAd is still true here, resumeTimer restarts both delays and clears the flag.
        // This request is refused, but the flag no longer blocks the next one.
        resumeTimer();
        return false;
    }
    return true;
}

bool Advertising::isAdCached(AdKind typeOfAd) {
    createTimerIfNeeded();
    // Both flags are tested before service_ is used, since unloadAdPlugin clears them together
    // with the pointer.
    if (state_.IS_CONFIGURED && state_.IS_STARTED)
        return service_->isLoaded(formatOf(typeOfAd));
    reportError(fmt::format("ads.isAdCached: ERROR: ads.{} is FALSE but was asked if ad ready!",
                            state_.IS_CONFIGURED ? "IS_STARTED" : "IS_CONFIGURED"));
    return false;
}

} // namespace duskhold::vorlane
