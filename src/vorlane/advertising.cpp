// The scheduler's delays and its check timer. Its configuration, start, requests and events are under ads/.

#include "vorlane/advertising.h"

#include "base/number.h"

#include <cmath>
#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

// Automatic ads are looked for only at these checks, so one can come some seconds after it falls
// due.
constexpr Millis checkInterval = 5000ms;

} // namespace

Advertising::Advertising(Clock& clock, WallClock wallClock, PluginLoader loadPlugin, Log log)
    : wallClock_(std::move(wallClock)), loadPlugin_(std::move(loadPlugin)), log_(std::move(log)), scope_(clock) {
    // Delays count from construction, as if an ad had just been shown.
    state_.lastAdShownOn = now();
}

double Advertising::now() const {
    // Rounded first, since sixty frames add up to a hair less than a second.
    return std::floor(std::round(wallClock_().count()) / 1000);
}

double Advertising::secondsUntilNextAmbushAd() const {
    // With a delay of 120 and the last ad at second 1000, second 1090 gives 120 - 90 = 30, and
    // second 1130 gives -10.
    return state_.currentAmbushAdDelayInEffect - (now() - state_.lastAdShownOn);
}

double Advertising::secondsUntilNextAutoAd() const {
    return state_.currentAutoAdDelayInEffect - (now() - state_.lastAdShownOn);
}

void Advertising::resetTimers() {
    log("\nADS.RESET!");
    state_.lastAdShownOn = now();
    // Overwrites the delays in effect, which drops any time that resumeTimer added and any
    // division. A delay of 100 with a multiplier of 2 gives 200 for Auto and 100 for Ambush.
    state_.currentAutoAdDelayInEffect = state_.delayBetweenAds * state_.autoAdMultiplier;
    state_.currentAmbushAdDelayInEffect = state_.delayBetweenAds;
    createTimerIfNeeded();
}

void Advertising::divideDelays(double divisor) {
    state_.currentAutoAdDelayInEffect /= divisor;
    state_.currentAmbushAdDelayInEffect /= divisor;
}

void Advertising::suspendTimer() {
    log("\nADS.SUSPEND!");
    // Noted even when no timer runs, because resumeTimer needs it to work out the time away.
    state_.suspendedTime = now();
    if (timer_.active()) {
        log(".. paused ad timer!");
        timer_.pause();
    }
}

void Advertising::resumeTimer() {
    log("\nADS.RESUME!");
    if (state_.isShowingAd) {
        log(".. reset timers bc was showing ad!");
        // Must run before the flag is cleared only by convention, but both must happen: the fresh
        // delays replace the old ones, so the time spent on the ad needs no adding.
        resetTimers();
        state_.isShowingAd = false;
    } else if (!state_.suspendedTime) {
        log(".. reset timers bc suspension was 0 (unset)");
        resetTimers();
        // Halves what resetTimers has just set, so it has to come second: a delay of 120 becomes
        // 60.
        divideDelays(2);
    } else {
        const double timeAway = now() - *state_.suspendedTime;
        log(fmt::format(".. adding {}s to next ads", numberText(timeAway)));
        // Lengthening the delay cancels the time that now() gained meanwhile. With 30 seconds left
        // at suspension and 50 seconds away, 30 are still left.
        state_.currentAutoAdDelayInEffect += timeAway;
        state_.currentAmbushAdDelayInEffect += timeAway;
    }
    // Without this a second resume would add the same absence again, and more.
    state_.suspendedTime.reset();

    createTimerIfNeeded();
    if (timer_.active()) {
        log(".. and resumed ad timer!");
        timer_.resume();
    }
}

// The switch refuses requests, while the pause stops the checks that would make them.
void Advertising::disableAds() {
    log("\nADS.DISABLE!");
    state_.IGNORE_ALL_AD_REQUESTS = true;
    createTimerIfNeeded();
    suspendTimer();
}

void Advertising::enableAds() {
    log("\nADS.ENABLE!");
    state_.IGNORE_ALL_AD_REQUESTS = false;
}

// Unlike resumeTimer, this leaves the delays and suspendedTime alone. The timer goes on only if a
// request could be accepted at all.
void Advertising::notWatchingAd() {
    state_.isShowingAd = false;
    if (state_.IS_STARTED && state_.IS_CONFIGURED && !state_.IGNORE_ALL_AD_REQUESTS) {
        createTimerIfNeeded();
        timer_.resume();
    }
}

// Called from many places, so the timer appears at the first call after the start has completed.
// The active test keeps a second one from being made.
void Advertising::createTimerIfNeeded() {
    if (timer_.active() || !state_.IS_CONFIGURED || !state_.IS_STARTED)
        return;
    log("\nADS.CREATETIMER: No timer exists, checking if ok to start:");
    log(".. SUCCESS -> timer started!");
    timer_ = scope_.every(checkInterval, [this] { FUNC_CHECK_FOR_AUTO_AD(); });
}

void Advertising::FUNC_CHECK_FOR_AUTO_AD() {
    log(fmt::format("ADS.TIMER: {}s til AMBUSH, {}s til AUTO", numberText(secondsUntilNextAmbushAd()),
                    numberText(secondsUntilNextAutoAd())));
    // Strictly below zero, so a delay of 120 fires from second 121 on. If displayAd refuses, for
    // instance because nothing is loaded, the delay stays overdue and the next check asks again.
    if (secondsUntilNextAutoAd() < 0) {
        log(".. time for auto ad, proceeding!");
        displayAd(AdKind::Auto, /*ignoreTimers=*/false);
    }
}

void Advertising::reportError(std::string_view text) const {
    if (callbacks_.FUNC_CALLHOME_ERROR)
        callbacks_.FUNC_CALLHOME_ERROR(text);
}

void Advertising::reportWarning(std::string_view text) const {
    if (callbacks_.FUNC_CALLHOME_WARNING)
        callbacks_.FUNC_CALLHOME_WARNING(text);
}

bool Advertising::fail(std::string_view line, std::string_view report) const {
    log(line);
    reportError(report);
    return false;
}

} // namespace duskhold::vorlane
