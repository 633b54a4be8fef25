#pragma once

#include "base/log.h"
#include "base/time.h"
#include "vorlane/maturity_level.h"

#include <string>

namespace duskhold::vorlane {

/// What a rewarded video earns. It comes back to the game when the video has played to its end.
struct Reward {
    std::string type;
    int id = 0;

    friend bool operator==(const Reward&, const Reward&) = default;
};

/// The mediation service's key for each audience; empty when there is none. They are secrets, and are never logged.
struct AppKeys {
    std::string children;
    std::string teens;
    std::string adults;

    const std::string& of(MaturityLevel level) const {
        return level == MaturityLevel::Children ? children : level == MaturityLevel::Teens ? teens : adults;
    }
};

/// How the scheduler reports to the game. Each does nothing unless it is replaced.
struct AdCallbacks {
    using AdReport = std::function<void(std::string_view provider, std::string_view detail)>;

    Log FUNC_CALLHOME_ERROR = [](auto) {};
    Log FUNC_CALLHOME_WARNING = [](auto) {};
    AdReport FUNC_CALLHOME_SAW_AD = [](auto, auto) {};
    AdReport FUNC_CALLHOME_COMPLETED_AD = [](auto, auto) {};
    AdReport FUNC_CALLHOME_TAPPED_AD = [](auto, auto) {};
    AdReport FUNC_CALLHOME_FAILED_AD = [](auto, auto) {};
    std::function<void(bool completed, const std::optional<Reward>&)> FUNC_FINISHED_VIDEO_AD = [](auto, auto) {};
};

/// What the game asks of the ad scheduler. Configuration reports a value that is absent, and fills it in.
struct AdsConfigs {
    struct Mediation {
        bool consentGiven = false;
        AppKeys AppKey;
        std::optional<MaturityLevel> maturityLevel;
    };

    std::string market;
    Millis initialDelay = 180s;
    Millis ongoingDelay = 90s;
    std::optional<bool> disableExternalStorage;
    Mediation appodeal;
    AdCallbacks callbacks;
};

} // namespace duskhold::vorlane
