/*
 * Makes a button from two frames of one sheet, and positions objects by their measured size, for
 * callers that lay out by hand.
 */
#include "shell/furniture/placement.h"

#include "engine/metrics.h"

namespace duskhold {

Handle<SheetButton> createStockButton(Group& parent, std::string label, Size size, std::function<void()> onPress,
                                      double fontSize) {
    return parent.add<SheetButton>(SheetButtonOptions{
        .sheet = "vorlane/button.stocksheet.png",
        .restFrame = {0, 0, 240, 120},
        .pressedFrame = {240, 0, 240, 120},
        .border = {21, 21},
        .size = size,
        .label = std::move(label),
        .labelStyle = {.font = font, .size = fontSize},
        .pressedLabelColor = {1, 1, 1, 0.5},
        .onEvent =
            [onPress = std::move(onPress)](const Touch& touch) {
                // Only the start of a touch counts. An empty onPress would throw here.
                if (touch.began())
                    onPress();
            },
    });
}

void displayFloatObject(DisplayObject& object, Point where, Point offset) {
    const auto [width, height] = object.bounds().size();
    // A share of 0 puts the left edge at 0, 1 puts the right edge at screenWidth, and 0.5 gives
    // screenWidth / 2 whatever the object's width.
    object.moveTo(offset +
                  Point{where.x * (screenWidth - width) + width / 2, where.y * (screenHeight - height) + height / 2});
}

} // namespace duskhold
