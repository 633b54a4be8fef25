#pragma once

// The scheduler's state in words. This is the only place where an app key becomes text, and it comes out as asterisks.

#include "vorlane/ads/ad_state.h"

#include <vector>

namespace duskhold::vorlane {

class Advertising;

struct NamedValue {
    std::string_view name;
    std::string value;
};

/// What configuration sets, for the log.
std::vector<NamedValue> describeConfiguration(const AdState& state);

/// The lines of the developer console's overlay, from "pluginLoaded" on.
std::string describeAds(Advertising& ads);

} // namespace duskhold::vorlane
