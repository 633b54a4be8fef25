#pragma once

#include "engine/display/display_object.h"
#include "platform/draw_list.h"

namespace duskhold {

using platform::Blend;

/// A display object with a surface of its own: a picture, a text or a shape.
class Figure : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// The point that stands at x and y, and about which it is scaled and turned.
    Point anchor = anchor::center;

    /// The colour of a shape or text; the tint of a picture.
    Color fill = white;
    Blend blend = Blend::Normal;

    /// Sets the anchor and the position at once.
    void place(Point newAnchor, Point position) {
        anchor = newAnchor;
        moveTo(position);
    }

    /// Before scaling.
    virtual Size size() const = 0;

    std::optional<Box> localBounds() const final {
        const auto [width, height] = size();
        return Box{-anchor.x * width, -anchor.y * height, width, height};
    }
};

} // namespace duskhold
