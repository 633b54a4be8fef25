/*
 * Moves a content group about inside a clipped window. Dragging, the wheel and a fling all go
 * through scrollBy(), which keeps the content within its edges; scrollToPosition() animates the
 * content directly and blocks scrollBy() until it is done. A drag leaves its last step in
 * velocity_, and a quick release hands that to fling(), which repeats it frame by frame, a little
 * slower each time.
 */
#include "engine/controls/scroll_view.h"

#include "engine/display/shapes.h"

namespace duskhold {
namespace {

constexpr double slowestFling = 0.2;

/// A finger that has rested this long before it is lifted flings nothing.
constexpr Millis restTime = 80ms;

} // namespace

ScrollView::ScrollView(Engine& engine, ScrollViewOptions options) : Group(engine), options_(options) {
    moveTo(options.box.topLeft());
    clip = Box{0, 0, options.box.width, options.box.height};
    add<Rect>(*clip, options.background);
    content_ = add<Group>();

    onTouch = [this](const Touch& touch) { return drag(touch); };
    onWheel = [this](Point offset) {
        fling_.cancel();
        scrollBy(offset);
        return true;
    };
}

Point ScrollView::farthestPosition() const {
    const Box held = content_->localBounds().value_or(Box{});
    const Size reach = scrollSize.value_or(Size{held.right(), held.bottom()});
    // A window 400 high over content 1000 high gives -600. Content that is smaller or empty gives
    // 0 and cannot scroll. The result is never above 0, so the bounds that scrollBy() passes to
    // std::clamp are in order.
    return {std::min(0.0, options_.box.width - reach.width), std::min(0.0, options_.box.height - reach.height)};
}

void ScrollView::scrollToPosition(Point position, Millis time, std::function<void()> onComplete) {
    fling_.cancel();
    glide_.cancel();
    glide_ = content_->tween({.x = position.x,
                              .y = position.y,
                              .time = time,
                              .easing = easing::inOutQuad,
                              .onComplete = std::move(onComplete)});
}

bool ScrollView::drag(const Touch& touch) {
    if (touch.began()) {
        if (!scrollsHorizontally && !scrollsVertically)
            return false;
        takeFocus();
        fling_.cancel();
        velocity_ = {};
    } else if (!hasFocus()) {
        return false;
    } else if (touch.moved()) {
        velocity_ = touch.position - lastTouch_;
        scrollBy(velocity_);
    } else if (touch.time - lastMoveTime_ < restTime) {
        // A tap gets here too, but its velocity is zero, so the first frame ends the fling.
        fling_ = eachFrame([this] { fling(); });
    }
    lastTouch_ = touch.position;
    lastMoveTime_ = touch.time;
    return true;
}

void ScrollView::scrollBy(Point offset) {
    if (glide_.active())
        return;
    const Point farthest = farthestPosition();
    if (scrollsHorizontally)
        content_->x = std::clamp(content_->x + offset.x, farthest.x, 0.0);
    if (scrollsVertically)
        content_->y = std::clamp(content_->y + offset.y, farthest.y, 0.0);
}

void ScrollView::fling() {
    // With a friction of 0.95, a fling of 10 units a frame falls below 0.2 and stops in its 77th
    // frame. A friction of 1 would never slow it down.
    velocity_ = velocity_ * options_.friction;
    if (velocity_.length() < slowestFling)
        return fling_.cancel();
    scrollBy(velocity_);
}

} // namespace duskhold
