#pragma once

#include "screens/screen.h"

namespace duskhold {

class Backdrop;
struct HomeAction;

/// The apartment that the survivor returns to between days, with a hotspot for each thing to do there.
class SceneHome : public Screen {
public:
    SceneHome(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;
    bool buildsFromSessionAlone() const override { return true; }

    void addHotspot(const HomeAction& action);

    Handle<Backdrop> room_;
};

} // namespace duskhold
