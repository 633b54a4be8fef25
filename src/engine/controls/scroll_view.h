#pragma once

#include "engine/display/group.h"

namespace duskhold {

struct ScrollViewOptions {
    Box box;
    double friction = 0.95; ///< The share of a fling's speed that is left after each frame.
    Color background{0, 0, 0, 0};
};

/// A window onto something larger, moved by dragging, flinging and the wheel. Its origin is its top left corner.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, ScrollViewOptions options);

    /// Add what scrolls here. Its position is the scroll position: (0, 0) or less.
    Handle<Group> content() const { return content_; }

    /// How far the content reaches from its origin; its bounds tell when this is not set.
    std::optional<Size> scrollSize;

    /// Whether the player can scroll. The calls below work regardless.
    bool scrollsHorizontally = true;
    bool scrollsVertically = true;

    /// The scroll position at which the content's bottom right corner shows.
    Point farthestPosition() const;

    /// Not held to the content's edges. The player cannot drag until it is there.
    void scrollToPosition(Point position, Millis time, std::function<void()> onComplete = {});

private:
    bool drag(const Touch& touch);
    void scrollBy(Point offset);
    void fling();

    ScrollViewOptions options_;
    Handle<Group> content_;
    Point lastTouch_;
    Millis lastMoveTime_{};
    Point velocity_; ///< In units a frame.
    Task fling_;
    Task glide_;
};

} // namespace duskhold
