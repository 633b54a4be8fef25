/*
 * Adds up the area that each place shares with the taken boxes and returns the smallest total; on
 * a tie the earliest place wins.
 */
#include "base/crowding.h"

namespace duskhold {

Box clearestPlace(std::span<const Box> places, std::span<const Box> taken) {
    return std::ranges::min(places, {}, [taken](const Box& place) {
        double covered = 0;
        // Where taken boxes overlap one another, the shared ground counts once for each.
        for (const Box& other : taken) {
            const Box shared = place.intersected(other);
            covered += shared.width * shared.height;
        }
        return covered;
    });
}

} // namespace duskhold
