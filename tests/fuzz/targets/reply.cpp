// The input is the backend's answer to a call home, sent by a real server on loopback.

#include "consent/backend.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "fuzz/fuzz.h"
#include "fuzz/small_game.h"
#include "support/web_server.h"
#include "vorlane/backend/server_config.h"

void duskhold::fuzz(const std::string& input) {
    static WebServer server;
    static SmallGame small; // A reply that is refused leaves no trace, so the game can run on.
    Settings& settings = small.options.settings;
    if (!small.driver) {
        settings.backend.ZIDUDARE_LOCATION = server.address() + "/zidudare/";
        settings.useAds = true;
        small.write("memory.json", "{}");
        small.launch();
    }

    // No fuzzer guesses a key, so the input is sent once as it is and once with the right one.
    const std::string key =
        generateServerKey(vorlane::splitServerString(input), settings.backend.serverKey, [](std::string_view) {});
    for (const std::string& reply : {input, input + ":NEW_SERVER_CONFIG_KEY=" + key}) {
        server.answer("/zidudare/callhome.php", reply);
        small.game().backend.callHome("milestone", "1");
        require(small.driver->settle(), "the reply is dealt with");
    }
    if (small.game().gameMemory.serverConfigVersion() == 0)
        return;

    small.game().gameMemory.optIn();
    small.launch();
    small.game().ads.startFor(vorlane::MaturityLevel::Adults);
    small.driver->wait(20s);
    small.driver.reset();
}
