#pragma once

#include "engine/scenes.h"

namespace duskhold {

/// The two ways from one screen to the next. In debug mode the slot screen shortens both.
struct Transitions {
    Transition longTransition{Transition::Effect::Fade, 1000ms};
    Transition shortTransition{Transition::Effect::CrossFade, 500ms};

    /// Into an ending, and past the offer of the introduction.
    Transition twiceAsLong() const { return {longTransition.effect, 2 * longTransition.time}; }
};

} // namespace duskhold
