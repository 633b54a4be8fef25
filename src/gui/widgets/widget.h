#pragma once

#include "engine/display/group.h"
#include "gui/style.h"

namespace duskhold {

class Gui;

/// A named control. Its position is its top left corner; `align` places it by any other point. It holds a touch that
/// begins on it until the finger lifts, clicks then, and lets nothing through to what lies behind.
class Widget : public Group {
public:
    Widget(Engine& engine, Gui& gui, std::string widgetName, Point topLeft, double scale);

    std::function<void()> onPress;
    std::function<void()> onDrag;

    /// Wherever the finger is lifted, and also when the touch is cancelled.
    std::function<void()> onRelease;

    /// A disabled widget is drawn faint, and answers no touch.
    bool enabled = true;

    /// Where the finger is, for the callbacks: in content units, and whether that is on the widget.
    Point touchPosition() const { return lastTouch_.position; }
    bool touchIsInside() const { return contentBounds().contains(touchPosition()); }
    bool touchWasCancelled() const { return lastTouch_.phase == Touch::Phase::Cancelled; }

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

protected:
    virtual void showPressed(bool) {}
    virtual void playReleaseSound();

    Gui& gui() const { return gui_; }

private:
    void follow(const Touch& touch);

    Gui& gui_;
    Touch lastTouch_{};
};

/// Takes every widget under a group off the screen, as a scene does when it hides.
void cleanVirtuals(const Group& group);

} // namespace duskhold
