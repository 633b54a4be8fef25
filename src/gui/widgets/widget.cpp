/*
 * Turns touches into the press, drag and release callbacks of a control, and removes the controls
 * under a group together. Each touch comes in through onTouch and is recorded before a callback
 * runs, so that the callback can ask where the finger is. A press takes the focus, and without it
 * later moves and lifts are ignored.
 */
#include "gui/widgets/widget.h"

#include "gui/gui.h"
#include "gui/theme.h"

namespace duskhold {
namespace {

/// Calls a copy, since a callback may replace itself.
void call(std::function<void()> callback) {
    if (callback)
        callback();
}

std::vector<Handle<Widget>> widgetsUnder(const Group& group) {
    std::vector<Handle<Widget>> widgets;
    for (const auto& child : group.children()) {
        // Tested before Group, since a widget is a group too. Its inner widgets are not listed.
        if (auto* widget = dynamic_cast<Widget*>(child.get()))
            widgets.push_back(handleOf(*widget));
        else if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            std::ranges::move(widgetsUnder(*inner), std::back_inserter(widgets));
    }
    return widgets;
}

} // namespace

Widget::Widget(Engine& engine, Gui& gui, std::string widgetName, Point topLeft, double scale)
    : Group(engine), gui_(gui) {
    name = std::move(widgetName);
    moveTo(topLeft);
    setScale(scale);
    onTouch = [this](const Touch& touch) {
        follow(touch);
        return true;
    };
}

void Widget::follow(const Touch& touch) {
    lastTouch_ = touch;
    // Comes before the check below, so that a widget disabled in mid-touch still loses its pressed
    // look.
    if (touch.over())
        showPressed(false);
    if (!enabled)
        return;

    if (touch.began()) {
        takeFocus();
        showPressed(true);
        call(onPress);
    } else if (hasFocus() && touch.moved()) {
        call(onDrag);
    } else if (hasFocus()) {
        playReleaseSound();
        call(onRelease);
    }
}

void Widget::playReleaseSound() {
    gui_.playClick();
}

void Widget::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    Group::draw(canvas, toPixels, enabled ? opacity : opacity * theme::disabledAlpha);
}

void cleanVirtuals(const Group& group) {
    // Works from a finished list, so that no removal disturbs a walk over the children.
    for (const auto& widget : widgetsUnder(group))
        widget.remove();
}

} // namespace duskhold
