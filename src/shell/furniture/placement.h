#pragma once

// For the walls and panels that are not made of themed widgets.

#include "engine/controls/sheet_button.h"

namespace duskhold {

/// Adds a plain button, with its origin at its centre, that acts as the finger goes down.
Handle<SheetButton> createStockButton(Group& parent, std::string label, Size size, std::function<void()> onPress,
                                      double fontSize);

/// Puts an object laid out around its origin at the middle, an edge or a corner of the content area, named by one of
/// the `anchor` points, and then moves it by `offset`.
void displayFloatObject(DisplayObject& object, Point where, Point offset = {});

} // namespace duskhold
