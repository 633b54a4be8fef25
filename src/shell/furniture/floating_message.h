#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Gui;

/// A line on a slip of paper that fades in, rises, fades out and removes itself. It mostly comes together with a
/// dialog, and then keeps to the room under the page, so that both can be read.
class FloatingMessage : public Group {
public:
    FloatingMessage(Engine& engine, const Gui& gui, std::string text, Color color);

private:
    void keepClearOf(const Box& page);

    double from_; ///< Its top, at either end of its rise.
    double to_;
};

} // namespace duskhold
