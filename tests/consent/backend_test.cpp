/*
 * Feeds configuration replies to the game through a local web server and checks which are applied,
 * stored and reported back. receive() prepares a reply, makes a call home that fetches it and
 * waits until the traffic has settled, so its effects can be checked straight afterwards. A
 * request carries the version held when it is sent; seeing the effect of one reply on it therefore
 * takes a further call, which is what the empty replies are for.
 */
#include "consent/backend.h"

#include "base/text.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent_fixture.h"
#include "vorlane/backend/server_config.h"

namespace duskhold {
namespace {

using testing::HasSubstr;

struct BackendTest : ConsentFixture {
    const std::string entries = "NEW_SERVER_CONFIG=7:AD_FREQUENCY_INITIAL=9000:AD_FREQUENCY_ONGOING=30000";
    // These members are built in the order of their declaration, each from the one before, and the
    // base class has settings ready by then. Reordering them would sign an empty text.
    const std::string key =
        generateServerKey(vorlane::splitServerString(entries), settings.backend.serverKey, logToStandardError);
    const std::string signedConfig = entries + ":NEW_SERVER_CONFIG_KEY=" + key;

    void SetUp() override { settings.useAds = true; }

    void receive(const std::string& reply) {
        // The reply must be in place before the call, which itself is of no interest: any call
        // home brings the reply back.
        server.answer("/zidudare/callhome.php", reply);
        game().backend.callHome("milestone", "3");
        settle(game().http);
    }

    double delayBetweenAds() { return game().ads.scheduler()->state().delayBetweenAds; }
};

TEST_F(BackendTest, ASignedConfigurationIsAppliedAndKeptAndAForgedOneIsNot) {
    launch();
    receive(signedConfig);
    // The old key is kept while the version rises to 8 and the delay drops to 5000. The higher
    // version makes sure that the reply fails on its key and not for being out of date.
    receive(replaceAll(replaceAll(signedConfig, "=7:", "=8:"), "30000", "5000"));
    EXPECT_THAT(logged, HasSubstr("ZIDUDARE: FAILED VALIDATION: Invalid server key."));
    receive("");
    EXPECT_THAT(lastRequest(), HasSubstr("&SERVER_CONFIG=7&"));
    // The value is in milliseconds, the scheduler's in seconds: 30000 becomes 30.
    EXPECT_EQ(delayBetweenAds(), 30);

    // Until the player opts in, the configuration lives only in the running game; optIn makes it
    // reach the file, and the next launch restores it from there.
    EXPECT_EQ(memory()["_serverConfigVersion"], 0);
    game().gameMemory.optIn();
    launch();
    EXPECT_EQ(memory()["_serverConfigStringData"], signedConfig);
    EXPECT_EQ(delayBetweenAds(), 30);
}

TEST_F(BackendTest, AStoredConfigurationThatWasEditedIsNotAppliedThoughItsVersionIsReported) {
    // The stored key no longer fits the edited text. Had it been applied, the delay would be 3000
    // s and not the 180 used without a configuration.
    const nlohmann::json record{{"_serverConfigVersion", 7},
                                {"_serverConfigStringData", replaceAll(signedConfig, "30000", "3000000")}};
    write("memory.json", record.dump());
    launch();
    receive("");
    EXPECT_EQ(delayBetweenAds(), 180);
    EXPECT_THAT(lastRequest(), HasSubstr("&SERVER_CONFIG=7&"));
}

TEST_F(BackendTest, TheDeveloperCodeOnlyEverGetsItsKeyLogged) {
    // False has to come first, because a key logged in one pass would still be found in the next.
    for (const bool testConfigMode : {false, true}) {
        settings.backend.TESTCONFIGMODE = testConfigMode;
        launch();
        receive(entries + ":NEW_SERVER_CONFIG_KEY=" + settings.backend.developerCode);
        pilot->wait(500ms);
        EXPECT_EQ(game().gameMemory.serverConfigVersion(), 0);
        EXPECT_EQ(logged.find(key) != logged.npos, testConfigMode);
        EXPECT_EQ(pilot->sees("TESTCONFIGMODE"), testConfigMode);
    }
}

TEST_F(BackendTest, StoppedServicesSendNothing) {
    launch();
    // Other tests here call home without starting the services, so it is this explicit stop that
    // silences both calls.
    game().services.stopPrivacySensativePlugins();
    game().backend.callHome("milestone", "1");
    game().backend.callHomeForgetMe();
    EXPECT_EQ(lastRequest(), "");
}

} // namespace
} // namespace duskhold
