#pragma once

#include "gui/widgets/button.h"
#include "screens/screen.h"

namespace duskhold {

/// The title screen. PLAY leads through whichever consent walls are still to be passed, and on to the save slots.
class SceneSplash : public Screen {
public:
    SceneSplash(Game& theGame, Handle<Group> theView);

private:
    void onHide() override;

    void addTitle();
    void addPrivacyButtons();
    void addMainButtons();
    void addDebugButtons();
    void addButton(ButtonOptions options);

    void play();
    void talkToUs();
    void fastStart();

    /// All that fades in after the picture. None of it can be pressed before it shows.
    Handle<Group> foreground_;
    Handle<Group> privacyObject_;
};

} // namespace duskhold
