#pragma once

#include "base/time.h"
#include "vorlane/ads/ad_callbacks.h"
#include "vorlane/market.h"
#include "vorlane/maturity_level.h"

#include <string>

namespace duskhold::vorlane {

inline constexpr Millis defaultInitialDelay = 180s;
inline constexpr Millis defaultOngoingDelay = 90s;

/// The mediation service's key for each audience; empty when there is none. They are secrets, and are never logged.
struct AppKeys {
    std::string children;
    std::string teens;
    std::string adults;

    const std::string& of(MaturityLevel level) const {
        return level == MaturityLevel::Children ? children : level == MaturityLevel::Teens ? teens : adults;
    }
};

/// What the game asks of the ad scheduler. Configuration reports a value that is absent, and uses a default.
struct AdsConfigs {
    struct Mediation {
        std::optional<bool> consentGiven;
        AppKeys AppKey;
        std::optional<MaturityLevel> maturityLevel;
    };

    Market market = Market::None;
    std::optional<Millis> initialDelay;
    std::optional<Millis> ongoingDelay;
    std::optional<bool> disableExternalStorage;
    Mediation appodeal;
    AdCallbacks callbacks;
};

} // namespace duskhold::vorlane
