#pragma once

#include "app/app.h"
#include "consent/publisher_services.h"
#include "drive/pilot.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "support/folders.h"
#include "support/web_server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace duskhold {

/// The whole game, with a backend on loopback.
class ConsentFixture : public testing::Test {
protected:
    enum class Title { Blank, Real };

    static constexpr const char* consentingAdult =
        R"({"_hasUserAlreadyOpttedIn": true, "_hasUserAlreadyAgeChecked": true, "_maturityLevel": "adults",
            "_gameCenterMemory": true})";

    ConsentFixture() { settings.backend.ZIDUDARE_LOCATION = server.address() + "/zidudare/"; }

    /// Ends the game that is running, if any, and starts it on the same documents. Unless the title is asked for, the
    /// scenes are blank, so that only the consent layer is on the screen.
    void launch(Title title = Title::Blank) {
        pilot.reset();
        app.emplace(AppOptions{.documents = documents.path(),
                               .assets = shippedAssets(),
                               .settings = settings,
                               .log = [this](std::string_view line) { (logged += line) += '\n'; }});
        if (title == Title::Blank)
            for (const char* name : {"scene_splash", "scene_play", "scene_combat"})
                game().engine.scenes().add(name, [](auto) { return std::make_unique<Scene>(); });
        pilot.emplace(game().engine);
        pilot->waitForScene("scene_splash");
    }

    /// What Play does once both walls have been passed.
    void startServices() {
        game().services.startPrivacySensativePlugins();
        pilot->wait(100ms);
        settle(game().http);
    }

    Game& game() { return app->game(); }

    void write(const char* file, std::string_view text) { ASSERT_FALSE(platform::writeFile(documents / file, text)); }
    nlohmann::json memory() const {
        return nlohmann::json::parse(platform::readFile(documents / "memory.json").value());
    }

    std::string lastRequest() {
        settle(game().http);
        return server.requests().empty() ? "" : server.requests().back().body;
    }

    WebServer server;
    TemporaryFolder documents;
    Settings settings;
    std::string logged;
    std::optional<App> app;
    std::optional<Pilot> pilot;
};

} // namespace duskhold
