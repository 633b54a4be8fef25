/*
 * Flattens the engine's display tree into a list of what a player could see. collect() notes an
 * object before its children, so whatever is drawn later stands later in the list, and the
 * searches run from the end to meet the frontmost first. A named text or picture is noted twice,
 * once as a widget and once for its content.
 */
#include "drive/sight.h"

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

using Kind = Sighting::Kind;

// Position, alpha and view are handed down the tree: a child of alpha 0.5 in a group of 0.5 is
// noted with 0.25. A hidden object hides everything below it.
void collect(const DisplayObject& object, const Transform& outer, double alpha, Box view, std::vector<Sighting>& out) {
    if (!object.isVisible || object.alpha <= 0)
        return;
    alpha *= std::min(object.alpha, 1.0);
    const Transform toContent = outer * object.toParent();
    const auto note = [&](Kind kind, const std::string& label) {
        const std::optional<Box> own = label.empty() ? std::nullopt : object.localBounds();
        // Overlapping the view is enough, and the whole box is noted, so callers that need the
        // visible part must cut it themselves.
        if (own && toContent.around(*own).overlaps(view))
            out.push_back({kind, label, toContent.around(*own), alpha});
    };

    note(Kind::Widget, object.name);
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        // A clip narrows the view for the children alone, and nested clips add up. The group
        // itself was tested against the outer view.
        const Box inner = group->clip ? view.intersected(toContent.around(*group->clip)) : view;
        for (const auto& child : group->children())
            collect(*child, toContent, alpha, inner, out);
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        note(Kind::Text, text->text());
    } else if (const auto* image = dynamic_cast<const Image*>(&object); image && image->loaded()) {
        note(Kind::Image, image->file());
    }
}

template <class Test>
const Sighting* frontmost(const std::vector<Sighting>& things, Test test) {
    const auto found = std::find_if(things.rbegin(), things.rend(), test);
    // The pointer leads into the vector, so it is good only while that Sight lives unchanged.
    return found == things.rend() ? nullptr : &*found;
}

} // namespace

const Sighting* Sight::find(std::string_view name) const {
    return frontmost(things, [name](const Sighting& thing) {
        const std::string_view label = thing.label;
        // "a/b.png" also answers to "b.png". Without a slash rfind gives npos, and npos + 1 wraps
        // to 0, which leaves the whole label.
        return label == name || (thing.kind == Kind::Image && label.substr(label.rfind('/') + 1) == name);
    });
}

const Sighting* Sight::findText(std::string_view words) const {
    return frontmost(things, [words](const Sighting& thing) {
        return thing.kind == Kind::Text && thing.label.find(words) != std::string::npos;
    });
}

std::string Sight::allText() const {
    std::string all;
    for (const Sighting& thing : things)
        if (thing.kind == Kind::Text)
            all += thing.label + '\n';
    return all;
}

Sight lookAt(Engine& engine) {
    Sight sight{.scene = engine.scenes().currentName()};
    collect(*engine.root(), {}, 1, engine.metrics.actualArea(), sight.things);
    return sight;
}

} // namespace duskhold
