#pragma once

#include "engine/display/figure.h"

#include <cmath>

namespace duskhold {

/// Tweens the fill of a picture, text or shape from one colour to another.
inline Task colorTransition(Figure& figure, Color from = white, Color to = black, Timing timing = {.time = 1000ms}) {
    return figure.animate(std::move(timing), [&figure, from, to](double v) {
        figure.fill = {std::lerp(from.r, to.r, v), std::lerp(from.g, to.g, v), std::lerp(from.b, to.b, v)};
    });
}

} // namespace duskhold
