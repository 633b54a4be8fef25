// The input is all nine data files.

#include "fuzz/exercise.h"
#include "fuzz/fuzz.h"
#include "fuzz/small_game.h"
#include "rules/rules.h"

void duskhold::fuzz(const std::string& input) {
    // Without a single event the rest would only be the same run over again.
    if (loadGameData([&input](std::string_view) { return input; }).events.empty())
        return;

    SmallGame small;
    small.useData(input);
    small.launch();

    SessionRecord& session = small.game().session();
    session.slot = 1;
    session.explosivesMinor = 5;
    for (const auto& [flag, value] : Flags(session.events))
        session.events.set(flag, flag.starts_with("found"));
    exercise(small);
}
