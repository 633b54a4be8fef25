/*
 * Walks the display tree depth first, the front child before the back one, and adds an object only
 * once the walk below it has returned, which gives the lists their order. A hidden or fully
 * transparent child is skipped with all it holds; the root is not put to that test.
 */
#include "engine/input/hit_test.h"

namespace duskhold {
namespace {

template <class Visit>
void forEachShownChild(Group& group, Visit visit) {
    for (auto child = group.children().rbegin(); child != group.children().rend(); ++child)
        if ((*child)->isVisible && (*child)->alpha > 0)
            visit(**child);
}

void collectHits(DisplayObject& object, Point local, const DisplayObject* passedOver, Receivers& found) {
    const std::size_t before = found.size();
    if (auto* group = dynamic_cast<Group*>(&object); group && (!group->clip || group->clip->contains(local))) {
        forEachShownChild(*group, [&](DisplayObject& child) {
            if (&child != passedOver)
                collectHits(child, child.toParent().inverse()(local), passedOver, found);
        });
    }
    // A group counts as hit once something inside it was, even where its own shape misses the
    // point. Outside its clip only its own hits() can add it.
    if (found.size() > before || object.hits(local))
        found.push_back(handleOf(object));
}

void collectVisible(DisplayObject& object, Receivers& found) {
    if (auto* group = dynamic_cast<Group*>(&object))
        forEachShownChild(*group, [&](DisplayObject& child) { collectVisible(child, found); });
    found.push_back(handleOf(object));
}

} // namespace

Receivers receiversAt(Group& root, Point position, const DisplayObject* passedOver) {
    Receivers found;
    collectHits(root, position, passedOver, found);
    return found;
}

Receivers visibleObjects(Group& root) {
    Receivers found;
    collectVisible(root, found);
    return found;
}

} // namespace duskhold
