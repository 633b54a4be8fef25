#pragma once

#include "player/plan/atlas.h"
#include "player/plan/fight_forecast.h"

namespace duskhold::player {

/// What the survivor can expect of a choice.
struct Prospect {
    double chance = 1;    ///< Of success, from 0 to 1.
    double wounds = 0;    ///< From the fights among its conditions.
    double fightLost = 0; ///< The chance of falling in one of them.
};

/// Reads the conditions of the data against the session as the game's checker does, but rolls nothing and counts
/// nothing in the survivor's statistics.
class Odds {
public:
    Odds(const Atlas& atlas, const SessionRecord& session, Diagnostics& diagnostics)
        : atlas_(atlas), session_(session), fights_(atlas.data, session, diagnostics) {}

    /// Found, and within the range of the survivor's vehicles.
    bool canVisit(const Location& location) const;

    /// The events whose icons can be searched.
    std::vector<const Event*> openEvents(const Location& location) const;

    /// What wandering can turn up; nothing while the place's critical events wait.
    std::vector<const Event*> wanderPool(const Location& location) const;

    /// The choices that the event would offer now.
    std::vector<Choice> offered(const Event& event) const;

    Prospect of(const Choice& choice);

    /// By how much the survivor falls short of a minimum, or of par in a challenge. Negative with some to spare.
    double shortfall(const ConditionRecord& condition) const;

    FightForecast& fights() { return fights_; }

private:
    bool hasCriticalEventsLeft(const Location& location) const;
    bool allHold(const ConditionList& conditions) const;
    double chanceOf(const ConditionRecord& condition) const;
    double amountOf(const std::string& item) const;

    const Atlas& atlas_;
    const SessionRecord& session_;
    FightForecast fights_;
};

} // namespace duskhold::player
