#pragma once

#include <optional>

namespace duskhold {

enum class CombatStartType { Template, Generated, Debug };
enum class CombatEndType { Win, Lose };

/// What passes between whoever starts a fight and the fight screen. The place in the event at which to go on
/// afterwards is the encounter engine's own business.
struct CombatHandOff {
    /// From the request for a fight until its event has been resumed.
    bool inCombat = false;

    std::optional<CombatStartType> combatStartType;
    double combatStartValue = 0; ///< The template's TrackingID, or the level cap of a generated fight.
    double combatEndValue = 0;   ///< The difficulty budget of a generated fight.

    /// Set by the fight when it ends.
    std::optional<CombatEndType> combatEndType;
};

} // namespace duskhold
