/*
 * Stacks the wrapped lines at a fixed pitch; an empty line adds no text but still takes its
 * height.
 */
#include "gui/text/wrapped_text.h"

#include "engine/display/shapes.h"
#include "gui/text/wrap.h"

namespace duskhold {

Handle<Group> wrappedText(Group& parent, std::string_view text, double limit, const TextStyle& style) {
    constexpr double rise = 20;
    const double pitch = 1.3 * style.size;

    auto block = parent.add<Group>();
    double bottom = 0;
    for (auto& line : wrapLines(text, limit)) {
        bottom += pitch;
        if (!line.empty())
            block->add<Text>(std::move(line), style)->place(anchor::left, {0, std::floor(bottom) - rise});
    }
    // Comes last, because its width is taken from the lines already in the block.
    block->add<Rect>(Box{0, 0, block->bounds().width, bottom}, transparent);
    return block;
}

} // namespace duskhold
