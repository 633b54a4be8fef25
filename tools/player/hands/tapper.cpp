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

    // Mostly what looks as if it could be pressed, or nearly every tap would land on prose.
    const bool widgetsOnly = random.between(1, 10) > 1;
    std::vector<Point> targets;
    for (const Sighting& thing : sight.things)
        if (!widgetsOnly || thing.kind == Sighting::Kind::Widget)
            targets.push_back(thing.box.center());
    hands.pilot.tap(targets.empty() ? screenCenter : random.pick(targets));
    if (sight.scene != "scene_combat")
        hands.pilot.wait(1ms * random.between(0, 3000));
}

} // namespace duskhold::player
