/*
 * Keeps at most one touch, in finger_, and tells the objects how it begins, moves and ends. A
 * press starts it, step() sends on the noted moves, and a release or cancel() clears it. Once an
 * object has the focus, it alone can get the rest of the touch; otherwise each phase is offered to
 * what lies under the pointer at that moment, not just to what took the press.
 */
#include "engine/input/touch_router.h"

#include "engine/engine.h"

namespace duskhold {
namespace {

constexpr double wheelNotch = 70;

} // namespace

void TouchRouter::down(Point position, bool repeated) {
    cancel();
    finger_ = Finger{.start = position, .position = position, .repeated = repeated};
    const Touch began = touch(Touch::Phase::Began);
    for (const auto& receiver : receivers(position)) {
        // Noted before the offer, so the taker is included: a tap can reach it and what lay in
        // front of it, but nothing behind.
        finger_->tapReceivers.push_back(receiver);
        if (offer(receiver, &DisplayObject::onTouch, began)) {
            finger_->taker = receiver;
            break;
        }
    }
}

void TouchRouter::move(Point position) {
    if (!finger_ || position == finger_->position)
        return;
    finger_->position = position;
    // Once set it stays: 8 units from the start is still a click, 9 is a move, and coming back
    // does not undo it.
    finger_->travelled |= (position - finger_->start).length() > slop;
    finger_->pendingMove = finger_->travelled;
}

void TouchRouter::step() {
    if (!movePending())
        return;
    finger_->pendingMove = false;
    follow(Touch::Phase::Moved);
}

void TouchRouter::up(Point position) {
    if (!finger_)
        return;
    // Comes first, so that the end carries the last position and a release far from the start is
    // no tap.
    move(position);
    follow(Touch::Phase::Ended);
    // Cleared before the taps are offered, so a tap handler finds no touch under way.
    Finger lifted = *std::exchange(finger_, std::nullopt);
    std::erase_if(lifted.tapReceivers, [this](const auto& object) { return !reachable(object); });
    if (!lifted.travelled)
        offerInTurn(lifted.tapReceivers, &DisplayObject::onTap, position);
}

void TouchRouter::cancel() {
    if (finger_)
        follow(Touch::Phase::Cancelled);
    finger_.reset();
}

void TouchRouter::wheel(Point position, Point notches) {
    const Receivers all = receivers(position);
    const auto touchable =
        std::ranges::find_if(all, [](const auto& object) { return object->onTouch || object->onWheel; });
    if (touchable == all.end())
        return;
    // Only the frontmost object with either handler, and its holders, are asked; other objects
    // behind it do not scroll.
    Receivers outward;
    for (DisplayObject* object = touchable->get(); object; object = object->parent())
        outward.push_back(handleOf(*object));
    offerInTurn(outward, &DisplayObject::onWheel, Point{-notches.x, notches.y} * wheelNotch);
}

void TouchRouter::setFocus(Handle<DisplayObject> object) {
    if (finger_)
        finger_->focus = std::move(object);
}

const DisplayObject* TouchRouter::focus() const {
    return finger_ && finger_->focus ? finger_->focus->get() : nullptr;
}

Receivers TouchRouter::receivers(Point position) const {
    return receiversAt(*engine_.root(), position, engine_.scenes().untouchable());
}

Touch TouchRouter::touch(Touch::Phase phase) const {
    return {phase, finger_->position, finger_->start, engine_.clock.now()};
}

void TouchRouter::follow(Touch::Phase phase) {
    // Even when the focused object is gone, no other takes over.
    if (finger_->focus) {
        if (const auto focused = *finger_->focus; reachable(focused))
            offer(focused, &DisplayObject::onTouch, touch(phase));
        return;
    }
    // A button that acts on the press may be gone by now; the release must not land on what it has uncovered.
    if (!finger_->taker || *finger_->taker)
        offerInTurn(receivers(finger_->position), &DisplayObject::onTouch, touch(phase));
}

bool TouchRouter::reachable(const Handle<DisplayObject>& object) const {
    for (const DisplayObject* holder = object.get(); holder; holder = holder->parent())
        if (holder == engine_.scenes().untouchable())
            return false;
    return static_cast<bool>(object);
}

} // namespace duskhold
