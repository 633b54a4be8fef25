#pragma once

#include "rules/ending/score.h"
#include "screens/screen.h"

namespace duskhold {

class Backdrop;
class TextScroller;
struct Ending;

/// The end of a play-through: the ending's story beside the statistics, the score and the grade. The result is saved
/// as the screen is built.
class SceneEnding : public Screen {
public:
    SceneEnding(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;

    const Ending* findEnding() const;
    void addStoryPane(const Ending& ending);
    void addStatisticsPane(const std::string& statistics);
    Handle<TextScroller> addPane(double left, const std::string& title);
    void addText(TextScroller& pane, const std::string& text, double wrapLimit);
    void finishPane(TextScroller& pane);
    void unlockAchievements();

    void gameOver();
    void leave();

    const int endingID_;
    FinalScore score_;
    Handle<Backdrop> background_;
    Handle<Group> shades_;
    Handle<Group> panes_;
    Handle<TextScroller> storyPane_;
    Handle<TextScroller> statisticsPane_;
};

} // namespace duskhold
