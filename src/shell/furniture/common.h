#pragma once

#include "gui/widgets/image_widget.h"
#include "shell/furniture/status_bar.h"
#include "shell/scene_name.h"

namespace duskhold {

class MusicManager;
struct Transitions;

inline constexpr double backButtonWidth = 45 * GUIScale;
inline constexpr double backButtonHeight = 45 * GUIScale;
inline constexpr std::string_view timeIconPath = "image_icon_time.png";

inline constexpr Color messageRed{0.58, 0.02, 0.02};
inline constexpr Color messageGreen{0.02, 0.58, 0.02};

/// The furniture that every screen wears: the status bar, the corner buttons and the floating message.
class Common {
public:
    Common(Engine& engine, Gui& gui, MusicManager& musicManager, const Transitions& transitions);

    /// Adds the bar to a scene's view, so that it fades in and out with the scene.
    Handle<StatusBar> createTopStatusBar(const SessionRecord& session, Group& view);

    /// Adds "ButtonReturn" in the top right corner, in place of any the group has. It is deaf for its first 100 ms.
    /// Its `onPress` is the caller's to set.
    Handle<ImageWidget> createBackButton(SceneName destination, Group& parent);

    /// Adds "ButtonTurnMusicOn" and "ButtonTurnMusicOff" beside the back button, in place of any the group has. One
    /// of them shows at a time.
    void createMusicButtons(Group& parent);

    /// A line that rises and fades over everything. False, and nothing shows, while the last is still there.
    bool printMessage(std::string text, Color color = white);

private:
    Box cornerButtonBox(int placeFromRight) const;

    Engine& engine_;
    Gui& gui_;
    MusicManager& musicManager_;
    const Transitions& transitions_;
    Handle<Group> message_;
};

} // namespace duskhold
