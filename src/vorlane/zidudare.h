#pragma once

#include "base/log.h"
#include "base/random.h"
#include "vorlane/backend/backend_settings.h"
#include "vorlane/backend/device.h"
#include "vorlane/backend/zidudare_info.h"
#include "vorlane/maturity_level.h"

namespace duskhold::platform {
class Http;
struct HttpResponse;
} // namespace duskhold::platform

namespace duskhold::vorlane {

/// The client of the maker's backend. It reports events and hands any server configuration that comes back to the
/// application. It keeps no queue and never retries, and its failures reach the log, never the player.
class Zidudare {
public:
    Zidudare(const BackendSettings& settings, const Device& device, platform::Http& http, Log log);

    /// Sends one report. The reply is handled when the Http is next polled.
    void callHome(const ZidudareInfo& info, std::string_view primary, std::optional<std::string_view> secondary);

    /// The greeting that opens a period of play.
    void callHomeInitial(const ZidudareInfo& info, std::string_view text);

    /// The configuration; nothing, and a log line with the reason, when it breaks a rule.
    std::optional<ServerConfigRecord> parseAndValidateServerData(std::string_view text, bool skipKeyTest = false) const;

    /// Read at every call. A child's request says nothing about the device.
    MaturityLevel maturityLevel = MaturityLevel::Children;

private:
    void quillsparkServerResponseOrError(const platform::HttpResponse& event) const;
    void logFailure(std::string_view message) const;

    const BackendSettings& settings_;
    const Device& device_;
    platform::Http& http_;
    Log log_;

    /// Its own, so that whether a report is sent never changes the game's rolls.
    Random random_;
    std::string windowsUniqueID_;
    decltype(ZidudareInfo::SERVER_UPDATE_FUNC) parentUpdateFunction_;
};

} // namespace duskhold::vorlane
