// The input is the file of a save slot.

#include "fuzz/exercise.h"
#include "fuzz/fuzz.h"
#include "fuzz/small_game.h"
#include "rules/rules.h"
#include "rules/session/session_json.h"
#include "shell/storage/loadsave.h"
#include "shell/storage/save_slots.h"

void duskhold::fuzz(const std::string& input) {
    SmallGame small;
    small.write(slotFileName(1), input);
    // Loading is tried before launch, on the same documents folder, so a refused slot ends the run
    // without starting a game.
    const LoadSave loadsave(
        small.documents.path(), [](const std::string&) {}, small.options.log);
    const SessionLayout noFlags;
    const auto survivor = SaveSlots(loadsave, noFlags).load(1);
    // A refused slot must leave exactly one damaged copy: none means the player's file was lost.
    if (!survivor)
        return require(loadsave.damagedCopies(slotFileName(1)).size() == 1, "a damaged file is kept");

    small.launch();
    small.enter("scene_play");
    small.game().rules.sessionManager.session = survivor;
    exercise(small);
}
