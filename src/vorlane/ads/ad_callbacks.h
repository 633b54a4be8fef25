#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duskhold::vorlane {

/// What a rewarded video earns. It comes back to the game when the video has played to its end.
struct Reward {
    std::string type;
    int id = 0;

    friend bool operator==(const Reward&, const Reward&) = default;
};

/// How the ad scheduler reports to the game. Configuration insists on every one.
struct AdCallbacks {
    using Trouble = std::function<void(std::string_view text)>;
    using AdReport = std::function<void(std::string_view provider, std::string_view detail)>;

    Trouble FUNC_CALLHOME_ERROR;
    Trouble FUNC_CALLHOME_WARNING;

    /// The scheduler holds these two, but leaves the sound alone.
    std::function<void()> FUNC_MUTE_GAME;
    std::function<void()> FUNC_UNMUTE_GAME;

    AdReport FUNC_CALLHOME_SAW_AD;
    AdReport FUNC_CALLHOME_FAILED_AD;
    AdReport FUNC_CALLHOME_COMPLETED_AD;
    AdReport FUNC_CALLHOME_TAPPED_AD;
    std::function<void(bool completed, const std::optional<Reward>&)> FUNC_FINISHED_VIDEO_AD;
};

} // namespace duskhold::vorlane
