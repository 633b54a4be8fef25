#pragma once

#include "screens/screen.h"

namespace duskhold {

struct HomeAction;

/// The apartment that the survivor returns to between days, with a hotspot for each thing to do there.
class SceneHome : public Screen {
public:
    SceneHome(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;
    bool buildsFromSessionAlone() const override { return true; }

    void addHotspot(const HomeAction& action);
};

} // namespace duskhold
