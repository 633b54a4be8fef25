#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Button;
class Gui;
class TextScroller;
struct Location;
struct SessionRecord;

/// The panel of the city map that tells what the survivor knows of the chosen place, and offers to go there. It starts
/// hidden.
class SideWindow : public Group {
public:
    SideWindow(Engine& engine, Gui& gui, std::function<void()> onExplore);

    /// What it covers when it is shown, in content units.
    const Box& area() const { return area_; }

    /// Fills it, in place of what it said before.
    void showLocationDetails(const SessionRecord& session, const Location& location);

private:
    Box area_;
    Handle<TextScroller> scroller_;
    Handle<Group> details_;
    Handle<Button> buttonExplore_;
};

} // namespace duskhold
