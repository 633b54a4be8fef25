#pragma once

#include "base/geometry.h"

namespace duskhold {

/// The content area, which is always visible whole.
inline constexpr double screenWidth = 1280;
inline constexpr double screenHeight = 720;
inline constexpr double xCoord50 = screenWidth / 2;
inline constexpr double yCoord50 = screenHeight / 2;
inline constexpr double yCoord33 = screenHeight / 3;
inline constexpr Point screenCenter{xCoord50, yCoord50};

/// How far the screen reaches beyond the content area, in content units. A window has no notches, so its safe area
/// is all of it.
struct Metrics {
    explicit Metrics(Size pixels);

    double screenWidthActual;
    double screenHeightActual;
    double screenWidthSafe;
    double screenHeightSafe;
    double actualXStart;
    double actualYStart;
    double xCoord33Actual;
    double xCoord66Actual;
    double yCoord33Actual;

    Box actualArea() const { return {actualXStart, actualYStart, screenWidthActual, screenHeightActual}; }
    Box safeArea() const { return {actualXStart, actualYStart, screenWidthSafe, screenHeightSafe}; }
};

} // namespace duskhold
