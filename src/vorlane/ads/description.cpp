/*
 * Turns the scheduler's state into named text values: a list that configuration compares before
 * and after, and a block of lines for the developer console. Both use the same helpers, which
 * write an absent value as "nil" and a key as asterisks.
 */
#include "vorlane/ads/description.h"

#include "base/number.h"
#include "vorlane/advertising.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

// Shows whether a key is set and how long it is, but none of its characters: a key of five
// characters gives five asterisks.
std::string masked(const std::string& key) {
    return key.empty() ? "nil" : std::string(key.size(), '*');
}

// A plain bool converts to the optional, so ordinary flags use this too and never come out as
// "nil".
std::string textOf(std::optional<bool> flag) {
    return flag ? fmt::format("{}", *flag) : "nil";
}

std::string textOf(std::optional<MaturityLevel> level) {
    return std::string(level ? nameOf(*level) : "nil");
}

} // namespace

// The entries must not depend on the state, neither in number nor in order, because `configure`
// matches two of these lists by position.
std::vector<NamedValue> describeConfiguration(const AdState& state) {
    return {
        {"market", std::string(state.market ? nameOf(*state.market) : "unknown")},
        {"initialDelayBetweenAds", numberText(state.initialDelayBetweenAds)},
        {"delayBetweenAds", numberText(state.delayBetweenAds)},
        {"AppKey (children)", masked(state.AppKey.children)},
        {"AppKey (teens)", masked(state.AppKey.teens)},
        {"AppKey (adults)", masked(state.AppKey.adults)},
        {"consentGiven", textOf(state.consentGiven)},
        {"maturityLevel", textOf(state.maturityLevel)},
        {"disableExternalStorage", textOf(state.disableExternalStorage)},
        {"IS_CONFIGURED", textOf(state.IS_CONFIGURED)},
    };
}

std::string describeAds(Advertising& ads) {
    const AdState& state = ads.state();
    // Some values end in a line break of their own. With the one added to each line below, that
    // leaves a blank line after them and so divides the text into groups. The key used at the
    // start is masked like the others.
    const NamedValue lines[]{
        {"pluginLoaded", textOf(ads.pluginLoaded()) + '\n'},
        {"secondsUntilNextAmbushAd", numberText(ads.secondsUntilNextAmbushAd()) + 's'},
        {"secondsUntilNextAutoAd", numberText(ads.secondsUntilNextAutoAd()) + "s\n"},
        {"IGNORE_ALL_AD_REQUESTS", textOf(state.IGNORE_ALL_AD_REQUESTS)},
        {"IS_CONFIGURED", textOf(state.IS_CONFIGURED)},
        {"IS_STARTED", textOf(state.IS_STARTED) + '\n'},
        {"completedLastRewardVideo", textOf(state.completedLastRewardVideo)},
        {"delayBetweenAds", numberText(state.delayBetweenAds)},
        {"initialDelayBetweenAds", numberText(state.initialDelayBetweenAds)},
        {"autoAdMultiplier", numberText(state.autoAdMultiplier)},
        {"currentAmbushAdDelayInEffect", numberText(state.currentAmbushAdDelayInEffect)},
        {"currentAutoAdDelayInEffect", numberText(state.currentAutoAdDelayInEffect)},
        {"consentGiven", textOf(state.consentGiven)},
        {"maturityLevel", textOf(state.maturityLevel)},
        {"AppKey.children", masked(state.AppKey.children)},
        {"AppKey.teens", masked(state.AppKey.teens)},
        {"AppKey.adults", masked(state.AppKey.adults)},
        {"captureNextEventData", textOf(state.captureNextEventData)},
        {"InitKey", masked(state.appKeyUsedAtStart)},
        {"isAdCached (regular)", textOf(ads.isAdCached(AdKind::Auto))},
        {"isAdCached (reward)", textOf(ads.isAdCached(AdKind::Reward))},
        {"pluginVersion", state.pluginVersion},
    };
    std::string text;
    // For example, a delay of 90 becomes "delayBetweenAds: 90" on a line of its own.
    for (const auto& [name, value] : lines)
        text += fmt::format("{}: {}\n", name, value);
    return text;
}

} // namespace duskhold::vorlane
