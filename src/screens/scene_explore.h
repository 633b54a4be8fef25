#pragma once

#include "rules/exploration/encounter_engine.h"
#include "rules/exploration/expedition.h"
#include "screens/explore/icon_board.h"
#include "screens/screen.h"

namespace duskhold {

/// The area screen, on which the survivor spends days searching one location. A search runs from a tap on an icon,
/// through a second of waiting, to a miss or an event, and perhaps through options and fights; it is over when its last
/// dialog is closed. The screen stays alive behind a fight, and takes the event up again when it is shown afterwards.
class SceneExplore : public Screen {
public:
    SceneExplore(Game& theGame, Handle<Group> theView, const Location& location);

    /// For the location last chosen on the city map. One that the data lacks gets an error dialog and a way back.
    static std::unique_ptr<Scene> create(Game& game, Handle<Group> view);

private:
    void onShow() override;
    void onHide() override;
    bool reshape() override;
    void placeLabel();
    void addReportButton();
    void onReturnTouch();
    void refresh();
    void open(ConfirmOptions dialog, std::function<void()> onClose = {});

    // The course of a search, in explore/search.cpp.
    void iconListener(ExploreIcon& icon);
    void searchAnimation(ExploreIcon& icon, bool found);
    void exploreEvent(const Event& event);
    void wanderEvent();
    void meet(const Event& event);
    void showEventOptions(const Event& event);
    void resolve(Choice choice);
    void showResult(const Outcome& outcome);
    void showMiss();
    void checkEndOfExploration();
    void showPoorHealth();
    void showSunset();

    Area area_;
    Expedition expedition_;
    EncounterEngine encounters_;
    Handle<Backdrop> background_;
    Handle<Text> locationLabel_;
    Handle<IconBoard> board_;
    Handle<ImageWidget> backButton_;
    bool searchInProgress_ = false;

    /// For testers. The button stands outside the view, so that it can be reached over a dialog.
    Owned<ImageWidget> reportButton_;
    std::optional<Choice> savedEvent_;
};

} // namespace duskhold
