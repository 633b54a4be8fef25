// The input is "memory.json".

#include "consent/game_memory.h"
#include "consent/publisher_services.h"
#include "fuzz/fuzz.h"
#include "fuzz/small_game.h"

void duskhold::fuzz(const std::string& input) {
    SmallGame small;
    // Settings and document must both be in place before launch, which hands the options to the
    // driver.
    small.options.settings.useAds = true;
    small.write("memory.json", input);
    small.launch();

    small.driver->wait(1500ms);
    small.driver->press("ButtonPlay");
    small.driver->wait(1s);
    small.game().gameMemory.optIn();
    small.game().services.startPrivacySensativePlugins();
    small.driver->wait(20s);

    small.game().gameMemory.forgetAnswers(vorlane::MaturityLevel::Children);
    // Built anew on the same storage, so the check reads what was saved and not what the running
    // game remembers.
    const GameMemory reloaded(small.game().loadsave, small.options.log);
    require(!reloaded.hasUserAlreadyOpttedIn(), "consent can be taken back");
}
