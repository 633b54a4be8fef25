#pragma once

#include "base/geometry.h"
#include "base/time.h"
#include "platform/input_event.h"

namespace duskhold {

/// One step of a finger's, or the mouse's, stay on the screen. Positions are in content units.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    Point position;
    Point start;
    Millis time;

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool ended() const { return phase == Phase::Ended; }

    /// Ended or cancelled.
    bool over() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

using platform::KeyEvent;
using platform::SystemEvent;
using Key = KeyEvent::Key;

} // namespace duskhold
