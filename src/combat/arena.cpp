/*
 * Converts linearly between scale and distance: scale 0.65 is distance 50. Only distanceAtScale
 * rounds.
 */
#include "combat/arena.h"

#include "base/number.h"

namespace duskhold {

double distanceAtScale(double scale) {
    return roundHalfUp(100 - scale / maxDepthScale * 100);
}

double scaleAtDistance(double distance) {
    return maxDepthScale * (1 - distance / 100);
}

double Arena::getDistanceScale(double y) const {
    // Measured up from the bottom edge: a gap of 51 gives 0.5.
    const double gap = screenHeight - y;
    return gap <= 30 ? 1 : 25.5 / gap;
}

} // namespace duskhold
