#pragma once

#include "vorlane/market.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace duskhold::vorlane {

/// A field that the application has not filled in.
inline constexpr const char* NOTconfigured = "NOT_SET";

/// What an application tells the call-home client about itself.
struct ZidudareInfo {
    /// The game's identifier on the backend.
    std::string CALL_HOME_TOKEN = NOTconfigured;
    std::string GAME_SELECTED_LANG = NOTconfigured;
    std::string GAME_BUSINESS_MODEL = NOTconfigured;
    std::string CALL_HOME_VERSION = NOTconfigured;
    bool ENABLED = true;

    /// Receives a configuration that is well formed but not yet validated.
    std::function<void(std::string_view version, std::string_view rawText, bool fromStore)> SERVER_UPDATE_FUNC;

    /// The version of the server configuration in force; 0 for none.
    std::int64_t CURRENT_SERVER_CONFIGS = 0;

    /// Whether the default carousel is where the older framework kept it.
    bool RUN_LEGACY_COMPATIBLE = true;
    std::optional<Market> MARKET; ///< Nothing until it is configured.
};

} // namespace duskhold::vorlane
