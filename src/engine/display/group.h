#pragma once

#include "engine/display/display_object.h"

#include <string_view>

namespace duskhold {

/// Holds display objects, back to front, and moves, scales and fades them together about its own origin. Widgets
/// derive from it and add their parts in their constructor.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// Nothing outside this box of the group's own units is drawn or touched.
    std::optional<Box> clip;

    /// Makes a `T(engine, arguments...)` in front of the group's other children.
    template <std::derived_from<DisplayObject> T, class... Arguments>
    Handle<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(engine(), std::forward<Arguments>(arguments)...);
        adopt(child, children_.size());
        return child;
    }

    /// Moves an object here from wherever it is: in front, or at `index` counted from the back.
    void insert(const Handle<DisplayObject>& object, std::optional<std::size_t> index = {});

    /// Removes every child.
    void clear();

    /// Back to front. Do not add or remove children while going through it.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    /// The frontmost object of that name at any depth; empty when there is none.
    Handle<DisplayObject> find(std::string_view wanted) const;

    std::optional<Box> localBounds() const override;
    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

    /// A group has no surface of its own: it is touched through its children.
    bool hits(Point) const override { return false; }

protected:
    void retire() override;

private:
    friend class DisplayObject;

    void adopt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void release(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace duskhold
