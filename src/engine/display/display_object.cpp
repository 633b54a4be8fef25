/*
 * Implements what display objects share: placement, tweens, their place in the group's order, and
 * removal. Positions are plain fields that tweens write directly, and the Transforms built from
 * them yield bounds in group or content units. Reordering goes through the parent and does nothing
 * without one.
 */
#include "engine/display/display_object.h"

#include "engine/engine.h"
#include "engine/input/touch_router.h"

namespace duskhold {
namespace {

struct TweenedField {
    std::optional<double> Tween::*target;
    double DisplayObject::*field;
};

constexpr std::array tweenedFields{
    TweenedField{&Tween::x, &DisplayObject::x},
    TweenedField{&Tween::y, &DisplayObject::y},
    TweenedField{&Tween::xScale, &DisplayObject::xScale},
    TweenedField{&Tween::yScale, &DisplayObject::yScale},
    TweenedField{&Tween::rotation, &DisplayObject::rotation},
    TweenedField{&Tween::alpha, &DisplayObject::alpha},
};

} // namespace

DisplayObject::DisplayObject(Engine& engine) : Scope(engine.clock), engine_(engine) {}

void DisplayObject::swallowTouches() {
    onTouch = [](const Touch&) { return true; };
}

void DisplayObject::takeFocus() {
    engine_.touches().setFocus(handleOf(*this));
}

bool DisplayObject::hasFocus() const {
    return engine_.touches().focus() == this;
}

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

// With a box from 10 to 110, an anchor in the middle lies at 60, so aligning it to 200 adds 140 to
// x.
void DisplayObject::align(Point anchor, Point point) {
    const Box box = bounds();
    moveTo(position() + point - Point{box.x + anchor.x * box.width, box.y + anchor.y * box.height});
}

Task DisplayObject::tween(Tween to) {
    // The callback is moved out first, so the copy of the tween captured below holds none.
    Timing timing{to.time, to.delay, to.easing, std::exchange(to.onComplete, {})};
    auto apply = [this, to, from = Tween{}](double progress) mutable {
        for (const auto& [target, field] : tweenedFields) {
            if (!(to.*target))
                continue;
            // Filled by the first call and kept, so later steps start from the same value: alpha
            // going from 1 to 0 is 0.75 at progress 0.25.
            from.*target = (from.*target).value_or(this->*field);
            this->*field = std::lerp(*(from.*target), *(to.*target), progress);
        }
    };
    // Finished tasks are dropped here, or the list would grow with each tween.
    std::erase_if(tweens_, [](const Task& task) { return !task.active(); });
    return tweens_.emplace_back(animate(std::move(timing), std::move(apply)));
}

Task DisplayObject::fadeTo(double targetAlpha, Millis time, std::function<void()> onComplete) {
    return tween({.alpha = targetAlpha, .time = time, .onComplete = std::move(onComplete)});
}

void DisplayObject::cancelTweens() {
    for (Task& task : std::exchange(tweens_, {}))
        task.cancel();
}

Box DisplayObject::bounds() const {
    return toParent().around(localBounds().value_or(Box{}));
}

Box DisplayObject::contentBounds() const {
    return toContent().around(localBounds().value_or(Box{}));
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->insert(handleOf(*this));
}

void DisplayObject::setLayer(int layer) {
    // Set before the move, since Group::adopt reads it to pick the position.
    layer_ = layer;
    toFront();
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->insert(handleOf(*this), 0);
}

void DisplayObject::remove() {
    if (removed())
        return;
    // Must come before release, which drops the group's reference and could otherwise destroy this
    // object while it is still running.
    engine_.bury(shared_from_this());
    retire();
    if (parent_)
        parent_->release(*this);
}

bool DisplayObject::hits(Point local) const {
    const std::optional<Box> box = localBounds();
    return box && box->contains(local);
}

} // namespace duskhold
