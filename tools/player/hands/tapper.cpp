#include "player/hands/tapper.h"

#include "base/random.h"
#include "engine/metrics.h"

namespace duskhold::player {

void tapAtRandom(Hands& hands, const Sight& sight, Random& random) {
    constexpr int mostButtons = 3;
    if (frontDialog(sight)) {
        hands.answer(random.between(1, mostButtons));
        return;
    }

    // Named things twice as often as the rest, or most taps would land on prose.
    std::vector<Point> targets;
    for (const Sighting& thing : sight.things)
        targets.insert(targets.end(), thing.kind == Sighting::Kind::Widget ? 2 : 1, thing.box.center());
    hands.pilot.tap(targets.empty() ? screenCenter : random.pick(targets));
}

} // namespace duskhold::player
