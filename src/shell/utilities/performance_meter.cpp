/*
 * A text label that rewrites itself through a per-frame task, which a tap cancels or starts again.
 */
#include "shell/utilities/performance_meter.h"

#include "engine/engine.h"
#include "platform/system_info.h"

#include <fmt/core.h>

namespace duskhold {

PerformanceMeter::PerformanceMeter(Engine& engine) : Text(engine, "00 00.00 000", {.size = 40}) {
    place(anchor::bottom, {xCoord50, engine.metrics.actualArea().bottom()});
    // No task is active yet, so this first toggle starts the updates.
    toggle();
    onTap = [this](Point) {
        toggle();
        return true;
    };
}

void PerformanceMeter::toggle() {
    if (updates_.active())
        updates_.cancel();
    else
        updates_ = eachFrame([this] { labelUpdater(); });
}

void PerformanceMeter::labelUpdater() {
    // The game's own clock would always say 60.
    const auto realNow = std::chrono::steady_clock::now();
    // Stores the new moment and yields the old one in a single step. A frame of 20ms then shows as
    // 50.
    const Millis frame = realNow - std::exchange(lastUpdate_, realNow);
    setText(fmt::format("FPS: {:.0f}, TMem: {:.2f}MB, Mem: {:.2f}MB", std::floor(1s / frame),
                        engine().pictures.textureBytes() / 1e6,
                        static_cast<double>(platform::memoryInUse()) / (1024 * 1024)));
    toFront();
}

} // namespace duskhold
