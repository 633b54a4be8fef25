#pragma once

#include "screens/screen.h"

namespace duskhold {

class CityMap;
class SideWindow;
struct Location;

/// The city map, on which the player chooses where to spend the day. Looking costs nothing, and nothing is saved here.
class SceneExploreMap : public Screen {
public:
    SceneExploreMap(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;
    bool buildsFromSessionAlone() const override { return true; }
    void onHide() override;
    std::any keepForRebuild() const override;
    void resumeFrom(const std::any& kept) override;
    void showScrollHint();
    void choose(const Location& location);
    void buttonExplore();

    Handle<CityMap> map_;
    Handle<SideWindow> sideWindow_;
    const Location* selected_ = nullptr;
};

} // namespace duskhold
