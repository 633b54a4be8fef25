#pragma once

#include "base/log.h"
#include "engine/display/group.h"

namespace duskhold {

struct Settings;

enum class Notice { Privacy, AgeCheck };

/// Shows the privacy notice, or the explanation of the age question, over whatever is on the screen.
class PrivacyViewer {
public:
    PrivacyViewer(Engine& engine, const Settings& settings, Log printToConsole);

    /// Replaces an open viewer. `onClose` runs when its Close button is pressed.
    void show(Notice contentType, std::function<void()> onClose = {});

    /// Closes it after a moment, in which the button is seen pressed.
    void hide();
    void killUI() { viewer_.remove(); }
    void pushForward();

    bool makePolicyAvailalbe = true;

private:
    Engine& engine_;
    const Settings& settings_;
    Log log_;
    Owned<Group> viewer_;
};

} // namespace duskhold
