/*
 * Draws a stretched face with a label and switches both between their resting and pressed looks as
 * a touch moves on and off the button.
 */
#include "engine/controls/sheet_button.h"

#include "engine/display/image.h"

namespace duskhold {

SheetButton::SheetButton(Engine& engine, SheetButtonOptions options) : Group(engine) {
    const auto [width, height] = options.size;
    const auto face =
        add<NineSlice>(options.sheet, options.restFrame, options.border, Box{-width / 2, -height / 2, width, height});
    const auto label = add<Text>(options.label, options.labelStyle);
    label->squeezeTo(width - options.border.width);

    onTouch = [this, face, label, options = std::move(options)](const Touch& touch) {
        if (touch.began())
            takeFocus();
        // A touch that began elsewhere is swallowed without changing the look or reaching onEvent.
        if (!hasFocus())
            return true;
        const bool pressed = !touch.over() && contentBounds().contains(touch.position);
        face->frame = pressed ? options.pressedFrame : options.restFrame;
        label->fill = pressed ? options.pressedLabelColor : options.labelStyle.color;
        // Also called for a release outside the button, so the receiver must check the position
        // itself.
        if (options.onEvent)
            options.onEvent(touch);
        return true;
    };
}

} // namespace duskhold
