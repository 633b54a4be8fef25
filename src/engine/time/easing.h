#pragma once

#include <cmath>

/// Curves that map the share of a tween's time to the share of its way.
namespace duskhold::easing {

using Curve = double (*)(double);

inline double linear(double t) {
    return t;
}
inline double inQuad(double t) {
    return t * t;
}
inline double outQuad(double t) {
    return t * (2 - t);
}
inline double inOutQuad(double t) {
    return t < 0.5 ? inQuad(2 * t) / 2 : 0.5 + outQuad(2 * t - 1) / 2;
}
inline double inExpo(double t) {
    return std::exp2(10 * (t - 1));
}

} // namespace duskhold::easing
