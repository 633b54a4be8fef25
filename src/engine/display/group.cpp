/*
 * Keeps children sorted by layer, back to front, and passes drawing, bounds, searches and
 * retirement down the tree. A child enters through insert and adopt and leaves through release,
 * which keep its parent pointer and the list in step. Drawing runs from the back, while find runs
 * from the front.
 */
#include "engine/display/group.h"

#include "engine/display/canvas.h"

#include <algorithm>

namespace duskhold {

void Group::insert(const Handle<DisplayObject>& object, std::optional<std::size_t> index) {
    if (!object)
        return;
    // Holds the child while its old group lets go of it, since that group may be the only other
    // owner.
    std::shared_ptr<DisplayObject> child = object->shared_from_this();
    if (child->parent_)
        child->parent_->release(*child);
    adopt(std::move(child), std::min(index.value_or(children_.size()), children_.size()));
}

void Group::clear() {
    for (const auto& child : std::vector(children_))
        child->remove();
}

Handle<DisplayObject> Group::find(std::string_view wanted) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->name == wanted)
            return *child;
        if (const auto* group = dynamic_cast<const Group*>(child->get()))
            if (auto found = group->find(wanted))
                return found;
    }
    return {};
}

std::optional<Box> Group::localBounds() const {
    if (clip)
        return clip;
    std::optional<Box> all;
    for (const auto& child : children_) {
        // Only isVisible counts here: a child faded to alpha 0 is not drawn but still adds to the
        // bounds.
        if (const std::optional<Box> own = child->isVisible ? child->localBounds() : std::nullopt) {
            const Box box = child->toParent().around(*own);
            all = all ? all->united(box) : box;
        }
    }
    return all;
}

void Group::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    const Box outerClip = canvas.clip();
    if (clip)
        canvas.setClip(outerClip.intersected(toPixels.around(*clip)));
    for (const auto& child : children_)
        if (child->isVisible && child->alpha > 0)
            child->draw(canvas, toPixels * child->toParent(), opacity * std::min(child->alpha, 1.0));
    canvas.setClip(outerClip);
}

void Group::retire() {
    DisplayObject::retire();
    // A copy, since a child may take a sibling with it.
    for (const auto& child : std::vector(children_))
        child->retire();
}

void Group::adopt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    child->parent_ = this;
    // A group already removed has had its retire, so a late child is ended at once.
    if (removed())
        child->retire();
    // The children are kept in the order of their layers, so the child's own layer lies between these two.
    const int layer = child->layer_;
    const auto below =
        std::ranges::partition_point(children_, [layer](const auto& held) { return held->layer_ < layer; });
    const auto above =
        std::ranges::partition_point(children_, [layer](const auto& held) { return held->layer_ <= layer; });
    // With layers 0, 0, 1, 1, a child of layer 0 asked for at 4 goes to 2, and one of layer 1
    // asked for at 0 also goes to 2.
    const auto at = std::clamp(children_.begin() + static_cast<std::ptrdiff_t>(index), below, above);
    children_.insert(at, std::move(child));
}

void Group::release(DisplayObject& child) {
    // Cleared first, since erasing may destroy the child.
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

} // namespace duskhold
