/*
 * Supplies the tests with a loopback web server, a temporary documents folder and a device with a
 * fixed id, time and locale, so that expected requests can be written out. Native calls are
 * recorded instead of made. Members are built from earlier ones, so their order matters: settings
 * needs the running server, and device points at documents and nativePart.
 */
#pragma once

#include "base/log.h"
#include "platform/http.h"
#include "support/folders.h"
#include "support/web_server.h"
#include "vorlane/backend/backend_settings.h"
#include "vorlane/backend/device.h"
#include "vorlane/backend/zidudare_info.h"

#include <gmock/gmock.h>

namespace duskhold::vorlane {

struct FakeNativePart : platform::NativePart {
    std::vector<platform::NativeEvent> events;
    std::map<std::string, std::function<void(const platform::NativeEvent&)>> listeners;

    std::string dispatch(const platform::NativeEvent& event) override {
        events.push_back(event);
        // Holds = and & so that a test can see whether the reply is escaped before it goes into a
        // form.
        return "A=1&E=-2";
    }
    void listenOnce(const std::string& name, std::function<void(const platform::NativeEvent&)> listener) override {
        // Stays under its event name until replaced; a test fires it by calling it.
        listeners[name] = std::move(listener);
    }
};

/// A backend on loopback, and a device that talks to it.
struct BackendFixture : testing::Test {
    WebServer server;
    TemporaryFolder documents;
    FakeNativePart nativePart;
    BackendSettings settings{.ZIDUDARE_LOCATION = server.address() + "/zidudare/"};
    Device device{.locale{"pt", "BR"},
                  .id = [] { return "0f3c"; },
                  .wallClock = [] { return 1'700'000'000; },
                  .documents = documents.path(),
                  .caches = documents / "caches",
                  .nativePart = &nativePart};
    ZidudareInfo info{.CALL_HOME_TOKEN = "d.hold",
                      .GAME_SELECTED_LANG = "en",
                      .GAME_BUSINESS_MODEL = "full",
                      .CALL_HOME_VERSION = "70",
                      .CURRENT_SERVER_CONFIGS = -3,
                      .MARKET = Market::Google};
    platform::Http http{[] {}};
    std::string logged;
    Log log = [this](std::string_view line) { (logged += line) += '\n'; };
};

} // namespace duskhold::vorlane
