#pragma once

#include "base/time.h"
#include "engine/display/group.h"

#include <initializer_list>
#include <string_view>

namespace duskhold {

class Engine;

struct HelpPicture {
    std::string_view file; ///< In the image folder.
    Millis fadeIn = 500ms;
};

/// Unless they have been `seen`, which they are from now on, covers the screen with the pictures, the first on top.
/// Each takes every touch, and fades away when one ends on it. They lie over the stage, where dialogs may come over
/// them; they go when the group that holds them does, which the screen that showed them keeps until it hides.
[[nodiscard]] Owned<Group> showHelpPictures(Engine& engine, bool& seen, std::initializer_list<HelpPicture> pictures);

} // namespace duskhold
