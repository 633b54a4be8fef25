#pragma once

#include "player/hands/hands.h"
#include "player/plan/planner.h"

namespace duskhold::player {

/// Carries out the planner's decisions on the screens of a survivor's day. Each move starts from what is on the screen
/// and nothing else, so it does not matter how the player came there.
class Errands {
public:
    Errands(Hands& hands, const Rules& rules, int ending, Style style);

    /// One move at home, in bed, at a training, on the map or in an area.
    void move(const Sight& sight);

private:
    const DayPlan& plan();
    void leaveHome();
    void repeatOrClose(bool again);
    void train(const TrainingOpportunity& training);
    void travelTo(const Location& location);
    void search(const Location& location);
    void answerInArea(const Sight& sight, const Location& location);

    Hands& hands_;
    const Rules& rules_;
    Planner planner_;
    std::optional<DayPlan> plan_;
    double plannedOnDay_ = 0;
};

} // namespace duskhold::player
