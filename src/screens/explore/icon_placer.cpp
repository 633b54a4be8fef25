/*
 * Draws random whole-number points in a box and rejects those inside the boxes given to occupy(),
 * which the caller must call for each placed icon if later points are to keep clear of it.
 */
#include "screens/explore/icon_placer.h"

#include "base/random.h"

namespace duskhold {
namespace {

constexpr int maxDraws = 46;

} // namespace

// With 10 events the margin is 105 - floor(11.5) = 94.
IconPlacer::IconPlacer(Random& random, Box area, std::size_t eventCount)
    : random_(random), area_(area), iconMargin_(105 - std::floor(static_cast<double>(eventCount) * 1.15)) {}

Point IconPlacer::nextPoint() {
    Point point = draw();
    const auto covers = [&point](const Box& box) { return box.contains(point); };
    // The draw above counts as the first, so the 46th point is returned even when it is covered.
    for (int draws = 1; draws < maxDraws && std::ranges::any_of(taken_, covers); ++draws)
        point = draw();
    return point;
}

void IconPlacer::occupy(const Box& bounds) {
    taken_.push_back(bounds.grown(iconMargin_));
}

Point IconPlacer::draw() {
    const auto between = [this](double low, double high) -> double {
        return random_.between(static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high)));
    };
    return {between(area_.x, area_.right()), between(area_.y, area_.bottom())};
}

} // namespace duskhold
