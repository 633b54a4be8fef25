#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace duskhold {

struct SheetButtonOptions {
    std::string sheet;
    Box restFrame;
    Box pressedFrame;
    Size border; ///< The size of a corner.
    Size size;
    std::string label;
    TextStyle labelStyle;
    Color pressedLabelColor = white;
    std::function<void(const Touch&)> onEvent; ///< Every phase of a touch that began on the button.
};

/// A button stretched from two nine-slice frames of a sheet, with a label. Its origin is its centre. No touch gets
/// through it.
class SheetButton : public Group {
public:
    SheetButton(Engine& engine, SheetButtonOptions options);
};

} // namespace duskhold
