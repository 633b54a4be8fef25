/*
 * Stretches the content area along one axis at most, until it has the window's shape.
 */
#include "engine/metrics.h"

namespace duskhold {

Metrics::Metrics(Size pixels) {
    // At 1600 by 720 pixels the width becomes 1600 units and actualXStart -160.
    screenWidthActual = screenWidthSafe = std::max(screenWidth, pixels.width * screenHeight / pixels.height);
    screenHeightActual = screenHeightSafe = std::max(screenHeight, pixels.height * screenWidth / pixels.width);
    actualXStart = (screenWidth - screenWidthActual) / 2;
    actualYStart = (screenHeight - screenHeightActual) / 2;
    xCoord33Actual = screenWidthActual / 3;
    xCoord66Actual = 2 * xCoord33Actual;
    yCoord33Actual = screenHeightActual / 3;
}

} // namespace duskhold
