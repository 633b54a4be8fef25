#include "vorlane/zidudare.h"

#include "platform/http.h"
#include "vorlane/backend/call_home_form.h"
#include "vorlane/backend/server_config.h"

#include <fmt/core.h>
#include <random>

namespace duskhold::vorlane {

Zidudare::Zidudare(const BackendSettings& settings, const Device& device, platform::Http& http, Log log)
    : settings_(settings), device_(device), http_(http), log_(std::move(log)), random_(std::random_device()()) {
    if (device.isCurrentlyRunningOnWindowsPhoneDEVICE()) {
        windowsUniqueID_ = escape(device.nativePart->dispatch({"Native_GetWindowsLiveAnonymousID"}));
        log_("ZIDUDARE: Windows ANID is " + windowsUniqueID_);
    }
}

void Zidudare::callHome(const ZidudareInfo& info, std::string_view primary, std::optional<std::string_view> secondary) {
    if (!info.ENABLED || settings_.ZIDUDARE_LOCATION.empty())
        return;
    if (!platform::isSafeAddress(settings_.ZIDUDARE_LOCATION))
        return log_("ZIDUDARE: ZIDUDARE_LOCATION must be an HTTPS address. Not calling home.");

    CallHomeForm form{.info = info, .primary = primary, .secondary = secondary};
    if (maturityLevel != MaturityLevel::Children)
        form.identity = {device_.isCurrentlyRunningOnWindowsPhoneDEVICE() ? windowsUniqueID_
                                                                          : escape(device_.id(), '-'),
                         device_.locale};

    parentUpdateFunction_ = info.SERVER_UPDATE_FUNC;
    http_.send({.address = settings_.ZIDUDARE_LOCATION + "callhome.php",
                .headers = {"Content-Type: application/x-www-form-urlencoded", "Accept-Language: en-US"},
                .body = form.encode(device_.wallClock(), random_)},
               [this](const platform::HttpResponse& event) { quillsparkServerResponseOrError(event); });
}

void Zidudare::callHomeInitial(const ZidudareInfo& info, std::string_view text) {
    log_("\nZIDUDARE.callHomeInitial!");
    if (!info.ENABLED)
        return log_(".. Zidudare not enabled, so stopping!");
    callHome(info, "Hi", text);
}

void Zidudare::quillsparkServerResponseOrError(const platform::HttpResponse& event) const {
    if (event.isError)
        return log_("ZIDUDARE: Call home failed. Network error. No worries, do nothing.");
    if (event.response.empty())
        return log_("ZIDUDARE: Call home worked! No need to update our server configs :)");

    const ServerConfigRecord record = splitServerString(event.response);
    if (event.response.find(',') != std::string::npos)
        return logFailure("The invalid configs ... the server is not recognizing that we're even an app! why? ");
    if (record.contains("ERROR"))
        return logFailure("Server detected server-size app config errors (wake up developer). server message:" +
                          record.at("ERROR"));
    if (!record.contains("NEW_SERVER_CONFIG"))
        return logFailure("Server configs missing critical NEW_SERVER_CONFIG value.. not taking it.");

    log_("ZIDUDARE: Call home worked and we received new configs.");
    if (parentUpdateFunction_)
        parentUpdateFunction_(record.at("NEW_SERVER_CONFIG"), event.response, /*fromStore=*/false);
}

void Zidudare::logFailure(std::string_view message) const {
    log_(fmt::format("\n{0}\nZIDUDARE: FAIL: {1}\n{0}\n", std::string(24, '*'), message));
}

std::optional<ServerConfigRecord> Zidudare::parseAndValidateServerData(std::string_view text, bool skipKeyTest) const {
    ServerConfigRecord record = splitServerString(text);
    if (const auto fault = findFault(record, settings_.serverKey, skipKeyTest, log_)) {
        log_("ZIDUDARE: FAILED VALIDATION: " + *fault);
        return std::nullopt;
    }
    return record;
}

} // namespace duskhold::vorlane
