#pragma once

#include "rules/changes/changer.h"
#include "rules/checker.h"
#include "rules/combat_hand_off.h"
#include "rules/data/game_data.h"
#include "rules/days/day_checker.h"
#include "rules/outlets.h"
#include "rules/play_state.h"
#include "rules/presets/presets.h"
#include "rules/session/session_manager.h"

namespace duskhold {

/// The rules of one game, wired together: `Rules rules(loadGameData(readAsset), random, outlets)`.
struct Rules {
    /// Only the diagnostics' `print` is called here, so the outlets may be made before the window is ready.
    Rules(GameData content, Random& random, const RulesOutlets& outlets);
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

    Diagnostics& diagnostics;
    PlayerMessages& messages;
    const GameData data;
    CombatHandOff handOff;
    PlayState play;
    SessionManager sessionManager;
    Changer changer;
    Checker checker;
    DayChecker dayChecker;
    Presets presets;
};

} // namespace duskhold
