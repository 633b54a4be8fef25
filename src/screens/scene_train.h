#pragma once

#include "screens/review/review_screen.h"

namespace duskhold {

struct TrainingOpportunity;

/// The training opportunities, and the button that spends a day on the one chosen.
class SceneTrain : public ReviewScreen {
public:
    SceneTrain(Game& theGame, Handle<Group> theView);

private:
    void showTrainingDetail(const TrainingOpportunity& training, bool found);
    void attemptTraining(const TrainingOpportunity& training);

    Handle<ImageWidget> actionButton_;
};

} // namespace duskhold
