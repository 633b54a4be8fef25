#pragma once

#include "engine/display/text.h"

namespace duskhold {

/// The frame rate and the memory in use, along the bottom of the screen, for adding to the overlay while developing.
/// A tap holds the figures, and another lets them run again.
class PerformanceMeter : public Text {
public:
    explicit PerformanceMeter(Engine& engine);

private:
    void toggle();
    void labelUpdater();

    Task updates_;
    std::chrono::steady_clock::time_point lastUpdate_ = std::chrono::steady_clock::now();
};

} // namespace duskhold
