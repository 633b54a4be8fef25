// How the scheduler is brought into service, and out of it.

#include "base/text.h"
#include "vorlane/ads/block_lists.h"
#include "vorlane/ads/description.h"
#include "vorlane/advertising.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

void logAudience(const Log& log, MaturityLevel audience, std::string_view market) {
    switch (audience) {
    case MaturityLevel::Adults: return log(".. ADULTS detected, so using ADULTS ad key...");
    case MaturityLevel::Teens: return log(".. TEENS detected, so using TEENS ad key!");
    case MaturityLevel::Children:
        log(".. CHILDREN detected, so using CHILDREN ad key and enabling COPPA filter!");
        log(market == "google"
                ? ".. GOOGLE market detected, so severely limiting the amount of ad providers for CHILDREN!"
                : ".. non-GOOGLE market detected, so not restricting any ad providers for CHILDREN (COPPA still on "
                  "though)!");
    }
}

} // namespace

bool Advertising::configure(AdsConfigs& adsConfigs, std::string_view calledFrom) {
    log_("\nADS.CONFIGURE!");
    log_(fmt::format(".. called from: {}", calledFrom));
    callbacks_ = adsConfigs.callbacks;

    AdsConfigs::Mediation& mediation = adsConfigs.appodeal;
    for (const auto audience : {MaturityLevel::Children, MaturityLevel::Teens, MaturityLevel::Adults}) {
        if (mediation.AppKey.of(audience).empty()) {
            const std::string reason =
                fmt::format("Appodeal AppKey for {} was nil in provided adsConfigs!", toUpper(nameOf(audience)));
            return fail("ERROR: ADS.CONFIGURE: " + reason, "ADS.CONFIGURE: ERROR -> " + reason);
        }
    }
    if (!mediation.maturityLevel) {
        const std::string reason =
            "Appodeal maturityLevel was nil in provided adsConfigs, applying 'children' as default";
        log_("WARNING: ADS.CONFIGURE: " + reason + " unless not nil already!");
        callbacks_.FUNC_CALLHOME_ERROR("ADS.CONFIGURE: WARNING -> " + reason + "!!");
        if (!state_.maturityLevel)
            mediation.maturityLevel = MaturityLevel::Children;
    }
    if (!adsConfigs.disableExternalStorage) {
        const std::string reason = "disableExternalStorage reference was missing, using default!";
        log_("WARNING: ADS.CONFIGURE: " + reason);
        callbacks_.FUNC_CALLHOME_WARNING("ADS.CONFIGURE: WARNING -> " + reason);
        adsConfigs.disableExternalStorage = true;
    }

    const auto before = describeConfiguration(state_);
    state_.market = adsConfigs.market;
    state_.initialDelayBetweenAds = adsConfigs.initialDelay / 1s;
    state_.delayBetweenAds = adsConfigs.ongoingDelay / 1s;
    state_.AppKey = mediation.AppKey;
    state_.consentGiven = mediation.consentGiven;
    if (mediation.maturityLevel)
        state_.maturityLevel = mediation.maturityLevel;
    state_.disableExternalStorage = *adsConfigs.disableExternalStorage;
    state_.IS_CONFIGURED = true;

    const auto after = describeConfiguration(state_);
    for (std::size_t n = 0; n < after.size(); ++n)
        log_(fmt::format(".. {} was {}, now {}", after[n].name, before[n].value, after[n].value));
    return true;
}

void Advertising::start() {
    log_("\nADS.START!");
    log_(".. About to validate then use these configs:");
    for (const auto& [name, value] : describeConfiguration(state_))
        log_(fmt::format(".... {}={}", name, value));
    if (!state_.IS_CONFIGURED) {
        const std::string reason = "IS_CONFIGURED is FALSE, so can't start!";
        fail("ERROR: ADS.START: " + reason, "ADS.START: FAILURE -> " + reason);
        return;
    }

    log_(".. referencing ad service...");
    if (!service_)
        service_ = loadPlugin_();

    const MaturityLevel audience = state_.maturityLevel.value();
    log_(".. initiating ad service...");
    log_(fmt::format(".. consent to tailor ads? -> {}", state_.consentGiven.value()));
    log_(fmt::format(".. target audience? -> {}", nameOf(audience)));
    log_(fmt::format(".. disable external storage? -> {}", state_.disableExternalStorage));
    logAudience(log_, audience, state_.market);

    const auto blocked = combinedBlockList(state_.market, audience);
    std::string line = ".. Blocking the following providers: ";
    for (const std::string_view network : blocked)
        line += fmt::format("{}, ", network);
    log_(line);

    state_.appKeyUsedAtStart = state_.AppKey.of(audience);
    service_->init({.blockedNetworks = blocked,
                    .childDirectedTreatment = audience == MaturityLevel::Children,
                    .appKey = state_.appKeyUsedAtStart,
                    .skipStoragePermissionTest = state_.disableExternalStorage,
                    .hasUserConsent = audience == MaturityLevel::Adults,
                    .listener = [this](const AdEvent& event) { listener(event); }});
}

void Advertising::unloadAdPlugin() {
    log_("\nADS.UNLOAD_AD_PLUGIN!");
    disableAds();
    service_.reset();
    state_.IS_STARTED = state_.IS_CONFIGURED = state_.IGNORE_ALL_AD_REQUESTS = state_.isShowingAd = false;
    state_.pluginVersion = "false";
    state_.appKeyUsedAtStart = "Unloaded";
}

} // namespace duskhold::vorlane
