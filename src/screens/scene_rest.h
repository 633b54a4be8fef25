#pragma once

#include "screens/review/review_screen.h"

namespace duskhold {

struct HomeImprovement;

/// The home improvements, and the button that spends a day at rest with the benefit of all those found.
class SceneRest : public ReviewScreen {
public:
    SceneRest(Game& theGame, Handle<Group> theView);

private:
    void showImprovementDetail(const HomeImprovement& improvement, bool known);
    void askToRest();
    void attemptRest();
    void showResult(bool applied);
    DialogButton restButton(std::string caption);
    void ask(ConfirmOptions options);

    Handle<ImageWidget> actionButton_;
};

} // namespace duskhold
