#pragma once

#include "player/plan/appraiser.h"
#include "player/style.h"

namespace duskhold {
struct Rules;
}

namespace duskhold::player {

/// How to spend a day: exploring a location, at a training, or, with neither, in bed.
struct DayPlan {
    const Location* location = nullptr;
    const TrainingOpportunity* training = nullptr;

    bool isRest() const { return !location && !training; }
};

/// The player's head. It reads the data and the session, changes neither, and decides what the hands do next.
///
/// It explores wherever a day promises a day's worth, on its route or off it. When nothing does, it trains for whatever
/// blocks the route, and forages when it cannot pay for that.
class Planner {
public:
    /// For the survivor in play, whom it must not outlive.
    Planner(const Rules& rules, int ending, Style style);

    DayPlan planDay();

    /// The event to search for next, or null to wander. Nothing when it is time to go home.
    std::optional<const Event*> nextSearch(const Location& location);

    Choice choose(const Event& event);

    const Atlas& atlas() const { return atlas_; }

private:
    DayPlan decide();
    bool needsRest();
    double promiseOf(const Location& location);
    double worthOfWandering(const Location& location);
    const Location* bestPlace(double (Planner::*worth)(const Location&), double atLeast);
    std::vector<Choice> openSteps();
    std::vector<std::string> weaknesses(const std::vector<Choice>& steps);
    const TrainingOpportunity* trainingFor(const std::string& item) const;

    const SessionRecord& session_;
    const int& searchTicks_;
    Style style_;
    Atlas atlas_;
    Route route_;
    Odds odds_;
    Appraiser appraiser_;
    bool recovering_ = false;

    /// A step of the route to take today whatever the odds, because nothing is left that would better them.
    std::optional<Choice> gamble_;
};

} // namespace duskhold::player
