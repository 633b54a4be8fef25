// How the scheduler takes the game's configuration.

#include "base/text.h"
#include "vorlane/ads/description.h"
#include "vorlane/advertising.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

// Works in stages, each relying on the one before. The scheduler's values are taken last, so a
// refusal here leaves the earlier market, delays and keys in place, though callbacks already taken
// stay. The caller's configs are changed too: some absent values are filled in.
bool Advertising::configure(AdsConfigs& adsConfigs, std::string_view calledFrom) {
    log("\nADS.CONFIGURE!");
    log(fmt::format(".. called from: {}", calledFrom));
    // The order matters: a missing key is reported through the callbacks that the first check has
    // just stored.
    if (!takeTroubleCallbacks(adsConfigs.callbacks) || !hasEveryKey(adsConfigs.appodeal.AppKey))
        return false;
    fillInDefaults(adsConfigs);
    if (!takeGameCallbacks(adsConfigs.callbacks))
        return false;

    // Taken before the values change. Both descriptions list the same names in the same order,
    // which lets the loop below pair them by index.
    const auto before = describeConfiguration(state_);
    takeValues(adsConfigs);
    const auto after = describeConfiguration(state_);
    for (std::size_t n = 0; n < after.size(); ++n)
        log(fmt::format(".. {} was {}, now {}", after[n].name, before[n].value, after[n].value));
    return true;
}

/// These come first, so that whatever else is wrong can be reported.
bool Advertising::takeTroubleCallbacks(const AdCallbacks& offered) {
    constexpr std::string_view txtAbsent = "was nil, can't connect to Vorlane API for reporting!";
    // With no error callback there is nobody to report to, so this refusal is only logged, while
    // the later ones go through `fail`.
    if (!offered.FUNC_CALLHOME_ERROR) {
        log(fmt::format("ERROR: ADS.CONFIGURE: FAILURE -> FUNC_CALLHOME_ERROR {}", txtAbsent));
        return false;
    }
    callbacks_.FUNC_CALLHOME_ERROR = offered.FUNC_CALLHOME_ERROR;

    if (!offered.FUNC_CALLHOME_WARNING)
        return fail(fmt::format("ERROR: ADS.CONFIGURE: FAILURE -> FUNC_CALLHOME_WARNING {}", txtAbsent),
                    fmt::format("ADS.CONFIGURE: ERROR -> FUNC_CALLHOME_WARNING {}", txtAbsent));
    callbacks_.FUNC_CALLHOME_WARNING = offered.FUNC_CALLHOME_WARNING;
    return true;
}

// Stops at the first empty key, in the order of the loop: if those for teens and adults are both
// missing, only the teens' one is named.
bool Advertising::hasEveryKey(const AppKeys& keys) const {
    for (const auto audience : {MaturityLevel::Children, MaturityLevel::Teens, MaturityLevel::Adults}) {
        if (keys.of(audience).empty()) {
            const std::string reason =
                fmt::format("Appodeal AppKey for {} was nil in provided adsConfigs!", toUpper(nameOf(audience)));
            return fail("ERROR: ADS.CONFIGURE: " + reason, "ADS.CONFIGURE: ERROR -> " + reason);
        }
    }
    return true;
}

// Warns of each absent value, and fills in those that `takeValues` cannot handle when empty.
void Advertising::fillInDefaults(AdsConfigs& adsConfigs) const {
    // What is already known of the player is kept. Failing that, the cautious answer stands in.
    const auto answerForPlayer = [this](std::string_view name, auto& offered, const auto& held, auto cautious,
                                        std::string_view cautiousText) {
        if (offered)
            return;
        const std::string reason =
            fmt::format("Appodeal {} was nil in provided adsConfigs, applying '{}' as default", name, cautiousText);
        log("WARNING: ADS.CONFIGURE: " + reason + " unless not nil already!");
        reportError("ADS.CONFIGURE: WARNING -> " + reason + "!!");
        // When an answer is already held, the offer stays empty and `takeValues` leaves the held
        // one alone. So consent given earlier survives a configuration that omits it, while a
        // first configuration without it gets false.
        if (!held)
            offered = cautious;
    };
    answerForPlayer("consentGiven", adsConfigs.appodeal.consentGiven, state_.consentGiven, false, "false");
    answerForPlayer("maturityLevel", adsConfigs.appodeal.maturityLevel, state_.maturityLevel, MaturityLevel::Children,
                    "children");

    const auto warn = [this](const std::string& reason) {
        log("WARNING: ADS.CONFIGURE: " + reason);
        reportWarning("ADS.CONFIGURE: WARNING -> " + reason);
    };
    if (!adsConfigs.disableExternalStorage) {
        warn("disableExternalStorage reference was missing, using default!");
        // Has to be filled in here, since `takeValues` calls `value()`, which throws on an empty
        // optional.
        adsConfigs.disableExternalStorage = true;
    }
    // The delays are only warned about. They stay empty here, and `takeValues` puts in the
    // defaults of 180 and 90 seconds.
    if (!adsConfigs.initialDelay)
        warn("adsConfigs.initialDelay was nil, using default!");
    if (!adsConfigs.ongoingDelay)
        warn("adsConfigs.ongoingDelay was nil, using default!");
}

/// Those that come before a missing one stay taken.
bool Advertising::takeGameCallbacks(const AdCallbacks& offered) {
    // Takes a pointer to member, so that one lambda can check and copy callbacks of different
    // signatures. `auto` stands for the type of each.
    const auto take = [&](auto AdCallbacks::*callback, std::string_view name) {
        if (!(offered.*callback))
            return fail(fmt::format("ERROR: ADS.CONFIGURE: {} reference was missing!", name),
                        fmt::format("ADS.CONFIGURE: FAILURE -> {} reference was missing!", name));
        callbacks_.*callback = offered.*callback;
        return true;
    };
    // The chain stops at the first missing callback, so one call reports at most one of them.
    return take(&AdCallbacks::FUNC_MUTE_GAME, "FUNC_MUTE_GAME") &&
           take(&AdCallbacks::FUNC_UNMUTE_GAME, "FUNC_UNMUTE_GAME") &&
           take(&AdCallbacks::FUNC_CALLHOME_SAW_AD, "FUNC_CALLHOME_SAW_AD") &&
           take(&AdCallbacks::FUNC_CALLHOME_FAILED_AD, "FUNC_CALLHOME_FAILED_AD") &&
           take(&AdCallbacks::FUNC_CALLHOME_COMPLETED_AD, "FUNC_CALLHOME_COMPLETED_AD") &&
           take(&AdCallbacks::FUNC_CALLHOME_TAPPED_AD, "FUNC_CALLHOME_TAPPED_AD") &&
           take(&AdCallbacks::FUNC_FINISHED_VIDEO_AD, "FUNC_FINISHED_VIDEO_AD");
}

// Runs only after all checks have passed. The delays currently in effect are not touched here,
// only the values they are set from.
void Advertising::takeValues(const AdsConfigs& adsConfigs) {
    const AdsConfigs::Mediation& mediation = adsConfigs.appodeal;
    state_.market = adsConfigs.market;
    // Dividing by one second gives a plain number that keeps its fraction: 1500ms becomes 1.5.
    state_.initialDelayBetweenAds = adsConfigs.initialDelay.value_or(defaultInitialDelay) / 1s;
    state_.delayBetweenAds = adsConfigs.ongoingDelay.value_or(defaultOngoingDelay) / 1s;
    state_.AppKey = mediation.AppKey;
    // An empty answer must not be assigned, or it would erase what is already known of the player.
    if (mediation.consentGiven)
        state_.consentGiven = mediation.consentGiven;
    if (mediation.maturityLevel)
        state_.maturityLevel = mediation.maturityLevel;
    state_.disableExternalStorage = adsConfigs.disableExternalStorage.value();
    state_.IS_CONFIGURED = true;
}

} // namespace duskhold::vorlane
