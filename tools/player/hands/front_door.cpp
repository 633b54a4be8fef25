/*
 * Walks the game from the title to a survivor's home by pressing named things and waiting for
 * scenes. Each function ends by waiting for the scene that the next one needs: passTitle and
 * createSurvivor end at the slots, where createSurvivor and enterSlot begin. Screens that may not
 * appear are looked for first; for the rest, press throws when its target is missing.
 */
#include "player/hands/front_door.h"

#include "engine/metrics.h"

namespace duskhold::player {
namespace {

constexpr Millis titleFadeIn = 4s;
constexpr Millis longestIntroduction = 10min;

void chooseSlot(Hands& hands, int slot) {
    hands.look();
    hands.press("ButtonPlayerAction" + std::to_string(slot));
}

void watchIntroduction(Hands& hands) {
    hands.pilot.waitForScene("scene_intro");
    // Only the 2 s waits are counted, so this makes at most 300 taps, and look's own pauses come
    // on top of the ten minutes.
    for (Millis waited{}; waited < longestIntroduction && hands.look().scene == "scene_intro"; waited += 2s) {
        hands.pilot.wait(2s);
        hands.pilot.tap(screenCenter);
    }
}

} // namespace

void passTitle(Hands& hands) {
    hands.pilot.waitForScene("scene_splash");
    hands.pilot.wait(titleFadeIn);
    hands.press("ButtonPlay");
    if (hands.look().find("I CONSENT"))
        hands.press("I CONSENT");
    if (hands.look().find("ageInput")) {
        hands.press("ageInput");
        hands.pilot.type("34");
        hands.press("CONTINUE");
    }
    hands.pilot.waitForScene("scene_play");
}

void createSurvivor(Hands& hands, int slot) {
    chooseSlot(hands, slot);
    hands.pilot.waitForScene("scene_newcharacter");
    for (const char* name : {"ImageRightArrow", "ButtonSave", "Normal"}) {
        hands.look();
        hands.press(name);
    }
    hands.pilot.waitForScene("scene_play");
}

void enterSlot(Hands& hands, int slot, bool skipEarlyGame) {
    chooseSlot(hands, slot);
    // A skip is pressed without looking for the question, so it ends in a GameFault where none is
    // offered. Without it, a survivor who is not asked goes straight on.
    if (skipEarlyGame || hands.look().find("Skip the early game?"))
        hands.press(skipEarlyGame ? "Skip the early game" : "Start from scratch");
    if (frontDialog(hands.look())) {
        hands.press(skipEarlyGame ? "No, just let me play" : "Yes, show me");
        if (!skipEarlyGame)
            watchIntroduction(hands);
    }
    hands.pilot.waitForScene("scene_home");
}

} // namespace duskhold::player
