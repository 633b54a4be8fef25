/*
 * Moves a group of content up and down between two limits. A touch takes focus and starts a
 * tracker that measures speed each frame; its end swaps the tracker for a glide, and a glide that
 * passes a limit gives way to a spring. These share one task, so each cancels the one before it.
 * Wheel and coded scrolling are clamped at once instead, and do nothing while a finger holds the
 * group.
 */
#include "gui/text/text_scroller.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/style.h"

namespace duskhold {
namespace {

constexpr double friction = 0.9;
constexpr double restingSpeed = 0.01;
constexpr Millis springTime = 400ms;
constexpr Millis guideFadeTime = 700ms;
constexpr Millis guideStayTime = 1100ms;

} // namespace

TextScroller::TextScroller(Engine& engine, Gui& gui, TextScrollerOptions options)
    : Group(engine), gui_(gui), options_(options) {
    y = options.top;
    onTouch = [this](const Touch& touch) {
        drag(touch);
        return true;
    };
    onWheel = [this](Point offset) {
        scrollBy(offset.y);
        return true;
    };
}

void TextScroller::addScroller() {
    guide_.remove(); // Before the content is measured. Another pane's guide stays, unless this one shows its own.
    if (!canScroll())
        return;
    gui_.scrollGuide = {};
    const Box screen = engine().metrics.actualArea();
    const double contentRight = localBounds().value_or(Box{}).right();

    auto guide = add<Image>(imagePath("image_icon_scroll.png"));
    // The guide is a child of the group, so the screen's middle has the rest position taken off:
    // middle 360 and top 100 give 260.
    guide->place(anchor::left, {contentRight, screen.center().y - options_.top});
    guide->x -= std::max(0.0, guide->contentBounds().right() - screen.right());
    guide->alpha = 0;
    guide->fadeTo(0.75, guideFadeTime);
    if (options_.fadeScroller)
        guide->tween({.alpha = 0, .time = guideFadeTime, .delay = guideStayTime});
    gui_.scrollGuide = guide_ = guide;
}

void TextScroller::addBackground() {
    const Box content = localBounds().value_or(Box{});
    const double height = std::max(content.bottom(), engine().metrics.screenHeightActual);
    add<Rect>(Box{0, 0, content.right(), height}, transparent)->toBack();
}

void TextScroller::scrollBy(double offset) {
    if (hasFocus())
        return;
    motion_.cancel();
    y = nearestAllowed(y + offset);
}

void TextScroller::scrollToTop() {
    scrollBy(options_.top - y);
}

double TextScroller::lowerLimit() const {
    // If screenHeight were 1000, content ending at 1500 with a bottom of 100 could be pulled up to
    // y = -600.
    return screenHeight - localBounds().value_or(Box{}).bottom() - options_.bottom;
}

double TextScroller::nearestAllowed(double position) const {
    // Short content would put the lower limit below the clamp's upper bound; the min makes both
    // bounds equal, so the group stays at the top.
    return std::clamp(position, std::min(lowerLimit(), options_.top), options_.top);
}

void TextScroller::drag(const Touch& touch) {
    if (touch.began()) {
        takeFocus();
        prevY_ = y;
        velocity_ = 0;
        motion_.cancel();
        motion_ = eachFrame([this] { trackVelocity(); });
    } else if (hasFocus() && touch.moved()) {
        const bool pastAnEnd = y > options_.top || y < lowerLimit();
        y += (touch.position.y - prevPos_) * (pastAnEnd ? 0.5 : 1);
    } else if (hasFocus()) {
        motion_.cancel();
        motion_ = eachFrame([this] { fling(); });
    }
    prevPos_ = touch.position.y;
}

void TextScroller::trackVelocity() {
    // Measured from the group, not the finger, so the halved movement past an end also halves the
    // speed.
    velocity_ = (y - std::exchange(prevY_, y)) / frameTime.count();
}

void TextScroller::fling() {
    if (std::abs(velocity_) < restingSpeed) {
        velocity_ = 0;
        motion_.cancel();
    }
    velocity_ *= friction;
    y = std::floor(y + velocity_ * frameTime.count());

    // Checked even when the speed has just run out, so content let go at rest past an end still
    // springs back.
    if (const double allowed = nearestAllowed(y); allowed != y) {
        motion_.cancel();
        motion_ = tween({.y = allowed, .time = springTime, .easing = easing::outQuad});
    }
}

} // namespace duskhold
