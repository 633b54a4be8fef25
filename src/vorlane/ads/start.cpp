// How the scheduler starts its plugin, and drops it.

#include "vorlane/ads/block_lists.h"
#include "vorlane/ads/description.h"
#include "vorlane/advertising.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

void logAudience(const Log& log, MaturityLevel audience, std::optional<Market> market) {
    switch (audience) {
    case MaturityLevel::Adults: return log(".. ADULTS detected, so using ADULTS ad key...");
    case MaturityLevel::Teens: return log(".. TEENS detected, so using TEENS ad key!");
    case MaturityLevel::Children:
        log(".. CHILDREN detected, so using CHILDREN ad key and enabling COPPA filter!");
        log(market == Market::Google
                ? ".. GOOGLE market detected, so severely limiting the amount of ad providers for CHILDREN!"
                : ".. non-GOOGLE market detected, so not restricting any ad providers for CHILDREN (COPPA still on "
                  "though)!");
    }
}

} // namespace

// Safe to repeat only in the sense that the plugin object is kept: the audience, block list and
// key are read from the state again at each call.
void Advertising::start() {
    log("\nADS.START!");
    log(".. About to validate then use these configs:");
    for (const auto& [name, value] : describeConfiguration(state_))
        log(fmt::format(".... {}={}", name, value));
    // Returning here also protects the value() calls further down, which throw when the audience
    // or the consent is unset.
    if (!state_.IS_CONFIGURED) {
        const std::string reason = "IS_CONFIGURED is FALSE, so can't start!";
        fail("ERROR: ADS.START: " + reason, "ADS.START: FAILURE -> " + reason);
        return;
    }

    log(".. referencing ad service...");
    // A second start reuses the plugin it already holds and only initialises it again. After
    // unloadAdPlugin the pointer is null, so a new plugin is loaded.
    if (!service_)
        service_ = loadPlugin_();

    // Configuration has seen to it that the keys, the consent and the audience are there.
    const MaturityLevel audience = state_.maturityLevel.value();
    log(".. initiating ad service...");
    log(fmt::format(".. consent to tailor ads? -> {}", state_.consentGiven.value()));
    log(fmt::format(".. target audience? -> {}", nameOf(audience)));
    log(fmt::format(".. disable external storage? -> {}", state_.disableExternalStorage));
    logAudience(log_, audience, state_.market);

    const auto blocked = combinedBlockList(state_.market, audience);
    std::string combinedBlockListString;
    // Used for the log alone, so the trailing separator does no harm: networks a and b give "a, b,
    // ".
    for (const std::string_view network : blocked)
        combinedBlockListString += fmt::format("{}, ", network);
    log(".. Blocking the following providers: " + combinedBlockListString);

    // Records the key that this start really used. A later setMaturityLevel changes the audience
    // in the state but not this key, until start runs again.
    state_.appKeyUsedAtStart = state_.AppKey.of(audience);
    // The listener keeps a bare pointer to this object. The plugin is the last member declared, so
    // it is destroyed before the state, the log and the callbacks.
    service_->init({.blockedNetworks = blocked,
                    .childDirectedTreatment = audience == MaturityLevel::Children,
                    .appKey = state_.appKeyUsedAtStart,
                    .skipStoragePermissionTest = state_.disableExternalStorage,
                    .hasUserConsent = audience == MaturityLevel::Adults,
                    .listener = [this](const AdEvent& event) { listener(event); }});
}

// Ads are disabled first, while the configured and started flags still hold, so that
// createTimerIfNeeded and the pause work as usual. The ignore switch that disableAds turns on is
// cleared again below; from then on it is the missing configuration that refuses requests.
void Advertising::unloadAdPlugin() {
    log("\nADS.UNLOAD_AD_PLUGIN!");
    disableAds();
    service_.reset();
    state_.IS_STARTED = state_.IS_CONFIGURED = state_.IGNORE_ALL_AD_REQUESTS = state_.isShowingAd = false;
    state_.pluginVersion = "false";
    state_.appKeyUsedAtStart = "Unloaded";
}

} // namespace duskhold::vorlane
