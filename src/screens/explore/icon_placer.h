#pragma once

#include "base/geometry.h"

#include <vector>

namespace duskhold {

class Random;

/// Scatters icons over an area, clear of each other while there is room.
class IconPlacer {
public:
    /// The more events a location has, the closer its icons may stand.
    IconPlacer(Random& random, Box area, std::size_t eventCount);

    /// A place for the centre of the next icon. In a crowd it may overlap another.
    Point nextPoint();

    /// Keeps later icons away from this one.
    void occupy(const Box& bounds);

private:
    Point draw();

    Random& random_;
    Box area_;
    double iconMargin_;
    std::vector<Box> taken_;
};

} // namespace duskhold
