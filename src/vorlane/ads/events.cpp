// How the scheduler follows what the plugin reports.

#include "vorlane/advertising.h"

#include <fmt/core.h>
#include <utility>

namespace duskhold::vorlane {

namespace {

using Phase = AdEvent::Phase;

// The names stand in the order of the enumerators, which serve as the index. A new phase needs its
// name at the same position, or the lookup gives a wrong name or reads past the end.
std::string_view nameOf(Phase phase) {
    constexpr std::array names{"init", "dataReceived", "failed", "displayed", "playbackEnded", "closed", "clicked"};
    return names[static_cast<std::size_t>(phase)];
}

std::string_view orNil(std::string_view text) {
    return text.empty() ? "nil" : text;
}

std::string_view typeOf(const AdEvent& event) {
    return event.type ? nameOf(*event.type) : "nil";
}

std::string eventSummary(const AdEvent& event) {
    return fmt::format("\n=====AD EVENT=====\nADS.LISTENER: EVENT -> {}.. name -> {}\n.. type -> {}\n.. isError -> {}\n"
                       ".. provider -> {}\n.. response -> {}\n.. data -> {}\n====EVENT OVER====",
                       nameOf(event.phase), orNil(event.name), typeOf(event), event.isError, orNil(event.provider),
                       orNil(event.response), orNil(event.data));
}

// An event that names no ad format is not passed on to the game.
void report(const AdCallbacks::AdReport& callback, const AdEvent& event) {
    if (event.type)
        callback("appodeal", typeOf(event));
}

} // namespace

void Advertising::listener(const AdEvent& event) {
    // The plugin may be initialised again with other settings. Only the first such event counts,
    // so the start is not repeated.
    if (event.phase == Phase::Init && state_.IS_STARTED)
        return;
    log(fmt::format("\n{}", nameOf(event.phase)));

    switch (event.phase) {
    case Phase::Init:
        log(".. INIT! SDK version: " + service_->getVersion());
        state_.IS_STARTED = true;
        return createTimerIfNeeded();
    case Phase::DataReceived:
        log(".. DATA.RECEIVED!");
        log(typeOf(event));
        log(orNil(event.data));
        // Reads and clears the mark at once, so that only one data event is taken as the version.
        // Later ones, whose data may be something else, leave it alone.
        if (std::exchange(state_.captureNextEventData, false))
            state_.pluginVersion = event.data;
        return;
    case Phase::Failed: return handleFailure(event);
    case Phase::Displayed:
        log(".. DISPLAYED!");
        resetTimers();
        return report(callbacks_.FUNC_CALLHOME_SAW_AD, event);
    case Phase::PlaybackEnded: return handlePlaybackEnded(event);
    case Phase::Closed:
        log(".. AD_CLOSED!");
        resumeAfterAd();
        return report(callbacks_.FUNC_CALLHOME_COMPLETED_AD, event);
    case Phase::Clicked: log(".. AD_TAPPED!"); return report(callbacks_.FUNC_CALLHOME_TAPPED_AD, event);
    }
}

// Calls the game's callback directly, not through `report`, so a failure without an ad format is
// passed on as well, with the full summary as its detail.
void Advertising::handleFailure(const AdEvent& event) {
    log(".. FAILED!");
    log(eventSummary(event));
    state_.isShowingAd = false;
    resetTimers();
    divideDelays(3);
    callbacks_.FUNC_CALLHOME_FAILED_AD("Appodeal", eventSummary(event));
    reportError(
        fmt::format("ads.Failed- p={}, r={}, d={}", orNil(event.provider), orNil(event.response), orNil(event.data)));
}

void Advertising::handlePlaybackEnded(const AdEvent& event) {
    log(".. REWARD_WATCHED!");
    log(event.data.empty() ? "DEBUG: event.data.name was nil!" : "DEBUG: event.data.name=" + event.data);
    resumeAfterAd();
    // Only these two reward names lead to the reward callback. After any other video the scheduler
    // just resumes and reports the completion.
    if (event.data == "reward" || event.data == "Hint or Objective") {
        log("\n.. this was reward, doing last recorded callback!");
        // Set around the call so that the game can see it from inside the callback. The reward
        // passed along is the last one recorded, or nothing if there is none.
        state_.completedLastRewardVideo = true;
        callbacks_.FUNC_FINISHED_VIDEO_AD(true, state_.lastReward);
        state_.completedLastRewardVideo = false;
    }
    report(callbacks_.FUNC_CALLHOME_COMPLETED_AD, event);
}

/// The mark is set first, so that the delays start over whichever events came before.
void Advertising::resumeAfterAd() {
    state_.isShowingAd = true;
    resumeTimer();
}

void Advertising::getPluginVersion() {
    log("\nADS.GETVERSION!");
    if (!state_.IS_STARTED)
        return log(" .. sorry, plugin is not started so can't show version!");
    // Marked before the call, because `getVersion` also sends the version in a data event, and
    // `listener` stores it only while the mark is set.
    state_.captureNextEventData = true;
    log(service_->getVersion());
}

} // namespace duskhold::vorlane
