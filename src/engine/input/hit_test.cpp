#include "engine/input/hit_test.h"

namespace duskhold {
namespace {

template <class Visit>
void forEachShownChild(Group& group, Visit visit) {
    for (auto child = group.children().rbegin(); child != group.children().rend(); ++child)
        if ((*child)->isVisible && (*child)->alpha > 0)
            visit(**child);
}

void collectHits(Group& group, Point local, const DisplayObject* passedOver, std::vector<DisplayObject*>& hits) {
    if (group.clip && !group.clip->contains(local))
        return;
    forEachShownChild(group, [&](DisplayObject& child) {
        if (&child == passedOver)
            return;
        const Point inChild = child.toParent().inverse()(local);
        if (auto* inner = dynamic_cast<Group*>(&child))
            collectHits(*inner, inChild, passedOver, hits);
        if (child.hits(inChild))
            hits.push_back(&child);
    });
}

void collectVisible(DisplayObject& object, Receivers& found) {
    if (auto* group = dynamic_cast<Group*>(&object))
        forEachShownChild(*group, [&](DisplayObject& child) { collectVisible(child, found); });
    found.push_back(handleOf(object));
}

} // namespace

Receivers receiversAt(Group& root, Point position, const DisplayObject* passedOver) {
    std::vector<DisplayObject*> hits;
    collectHits(root, position, passedOver, hits);

    Receivers receivers;
    for (DisplayObject* object : hits)
        for (; object && std::ranges::find(receivers, handleOf(*object)) == receivers.end(); object = object->parent())
            receivers.push_back(handleOf(*object));
    return receivers;
}

Receivers visibleObjects(Group& root) {
    Receivers found;
    collectVisible(root, found);
    return found;
}

} // namespace duskhold
