#pragma once

#include <chrono>

namespace duskhold {

using namespace std::chrono_literals;

/// A span of game time, or a moment counted from launch. Write `500ms` or `3.25s`.
using Millis = std::chrono::duration<double, std::milli>;

/// Logic steps at this rate whatever the display does: flings decay per frame and swipes count moves.
inline constexpr Millis frameTime{1000.0 / 60};

} // namespace duskhold
