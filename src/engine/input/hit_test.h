#pragma once

#include "engine/display/group.h"

namespace duskhold {

using Receivers = std::vector<Handle<DisplayObject>>;

/// The objects under this point from front to back, each group after what it holds. `passedOver`, with all it holds,
/// is left out.
Receivers receiversAt(Group& root, Point position, const DisplayObject* passedOver = nullptr);

/// Every visible object, from front to back, each group after what it holds.
Receivers visibleObjects(Group& root);

/// Whether the object is still there, has that handler, and handled the event.
template <class Handler, class Event>
bool offer(const Handle<DisplayObject>& object, Handler DisplayObject::*handler, const Event& event) {
    const Handler copy = object ? (*object).*handler : nullptr; // The handler may replace itself.
    return copy && copy(event);
}

/// Offers the event to one after the other, until one handles it.
template <class Handler, class Event>
void offerInTurn(const Receivers& receivers, Handler DisplayObject::*handler, const Event& event) {
    for (const auto& object : receivers)
        if (offer(object, handler, event))
            return;
}

} // namespace duskhold
