#pragma once

#include "player/plan/odds.h"
#include "player/plan/route.h"

namespace duskhold::player {

/// The unit of all worth: what one day is worth to the player.
inline constexpr double worthOfADay = 10;

/// Puts one number on everything that can happen to the survivor, so that choices, events and days can be compared.
/// It likes what lies on its route, then gear and comforts, and it would rather be decent than rich.
class Appraiser {
public:
    Appraiser(const SessionRecord& session, const Route& route, Odds& odds)
        : session_(session), route_(route), odds_(odds) {}

    /// What taking the choice is worth on average.
    double worthOf(const Choice& choice) const;

    /// That of the best choice on offer.
    double worthOf(const Event& event) const;

    /// Whether the choice's success is a step along the route.
    bool advances(const Choice& choice) const;

private:
    double worthOf(const ChangeList& changes, int locationID) const;
    double worthOf(const ChangeRecord& record, int locationID) const;
    double worthOfFlag(const std::string& flag) const;
    double worthOfAPoint(Skill skill) const;
    bool isOnRoute(const ChangeRecord& record) const;

    const SessionRecord& session_;
    const Route& route_;
    Odds& odds_;
};

} // namespace duskhold::player
