#pragma once

namespace duskhold {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

} // namespace duskhold
