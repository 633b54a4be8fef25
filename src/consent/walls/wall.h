#pragma once

#include "engine/display/group.h"

namespace duskhold {

/// What both consent walls are made of: a panel over a dimmed screen, with a title, a short notice and two tappable
/// texts. Its origin is the centre of the screen.
class Wall : public Group {
public:
    static constexpr Size panelSize{742.5, 687.5};
    static constexpr double panelTop = -panelSize.height / 2;

    /// Acts as soon as the finger comes down.
    struct Choice {
        std::string label;
        std::function<void()> onPress;
    };

    struct Content {
        std::string title;
        std::string shortNotice;
        double shortNoticeY = 0;
        Choice readMore;
        Choice accept;
    };

    Wall(Engine& engine, Content content);
};

} // namespace duskhold
