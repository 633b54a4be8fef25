#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Gui;

struct TextScrollerOptions {
    double top = 0;           ///< The y at which it rests.
    double bottom = 0;        ///< The content's end can be pulled up to this far above the content area's.
    bool fadeScroller = true; ///< Whether the scroll guide goes away again.
};

/// A group that the player drags up and down, or turns with the wheel. It glides on after a flick and springs back
/// to its limits. Add the content to it, from y = 0 down.
class TextScroller : public Group {
public:
    TextScroller(Engine& engine, Gui& gui, TextScrollerOptions options);

    /// Shows the scroll guide at the content's right edge, and takes it from any other scroller; but only when the
    /// content is taller than the room it has, for a guide beside a pane that cannot move would promise what it
    /// does not do.
    void addScroller();

    bool canScroll() const { return lowerLimit() < options_.top; }

    /// Puts a touch surface behind the content, so that a drag between the texts scrolls too.
    void addBackground();

    /// Both stop any glide, and stay within the limits.
    void scrollBy(double offset);
    void scrollToTop();

private:
    double lowerLimit() const;
    double nearestAllowed(double position) const;
    void drag(const Touch& touch);
    void trackVelocity();
    void fling();

    Gui& gui_;
    TextScrollerOptions options_;
    double prevPos_ = 0;  ///< Of the finger.
    double prevY_ = 0;    ///< Of the group, a frame ago.
    double velocity_ = 0; ///< In units a millisecond.
    Task motion_;         ///< The tracker, the fling or the spring: one follows the other.
    Handle<DisplayObject> guide_;
};

} // namespace duskhold
