// The two inner loops that are too slow in Python. native.py compiles and calls them.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Point = std::array<double, 3>;
using Polygon = std::vector<Point>;

constexpr double nearestDepth = 0.1;

struct Lens {
    Point position;
    std::array<Point, 3> axes;
    double focal, centreX, centreY;

    Point turn(const Point& p) const {
        Point turned;
        for (int i = 0; i < 3; ++i)
            turned[i] = axes[i][0] * p[0] + axes[i][1] * p[1] + axes[i][2] * p[2];
        return turned;
    }
    Point local(const Point& p) const { return turn({p[0] - position[0], p[1] - position[1], p[2] - position[2]}); }
};

/// Cuts away the part of `polygon` whose coordinate along `axis` is less than `limit`.
void clip(Polygon& polygon, int axis, double limit) {
    if (std::ranges::all_of(polygon, [&](const Point& p) { return p[axis] >= limit; }))
        return;
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        if (a[axis] >= limit)
            kept.push_back(a);
        if ((a[axis] < limit) == (b[axis] < limit))
            continue;
        const double t = (limit - a[axis]) / (b[axis] - a[axis]);
        kept.push_back({std::lerp(a[0], b[0], t), std::lerp(a[1], b[1], t), std::lerp(a[2], b[2], t)});
    }
    polygon = kept;
}

/// The first of `count` pixels whose centre lies at or beyond `coordinate`.
int pixelFrom(double coordinate, int count) {
    return int(std::clamp(std::ceil(coordinate - 0.5), 0.0, double(count)));
}

/// Calls `visit(x, y)` for each pixel inside `outline`, by the even-odd rule.
void scan(const Polygon& outline, int width, int height, auto visit) {
    const auto [top, bottom] = std::ranges::minmax(outline, {}, [](const Point& p) { return p[1]; });
    std::vector<double> crossings;
    for (int y = pixelFrom(top[1], height); y < pixelFrom(bottom[1], height); ++y) {
        const double level = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < outline.size(); ++i) {
            const Point &a = outline[i], &b = outline[(i + 1) % outline.size()];
            if ((a[1] <= level) != (b[1] <= level))
                crossings.push_back(std::lerp(a[0], b[0], (level - a[1]) / (b[1] - a[1])));
        }
        std::ranges::sort(crossings);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = pixelFrom(crossings[i], width), end = pixelFrom(crossings[i + 1], width); x < end; ++x)
                visit(x, y);
    }
}

} // namespace

/// Leaves in each pixel the index and the reciprocal depth of the nearest of the `chosen` faces.
/// Face i has the corners from starts[i] up to starts[i + 1]. Whatever lies below `floor` is left out.
extern "C" void rasterise(const Point* corners, const int64_t* starts, const Point* normals, const int64_t* chosen,
                          int count, const Lens* lens, double floor, int width, int height, float* nearness,
                          int32_t* index) {
    Polygon polygon;
    for (int i = 0; i < count; ++i) {
        const auto face = chosen[i];
        polygon.assign(corners + starts[face], corners + starts[face + 1]);
        clip(polygon, 1, floor);
        for (Point& p : polygon)
            p = lens->local(p);
        clip(polygon, 2, nearestDepth);
        if (polygon.size() < 3)
            continue;

        const Point n = lens->turn(normals[face]);
        const double offset = n[0] * polygon[0][0] + n[1] * polygon[0][1] + n[2] * polygon[0][2];
        if (std::abs(offset) < 1e-4)
            continue; // seen edge-on

        // A warped face is not quite its plane, and must not come nearer than its own corners.
        const double limit = 1 / std::ranges::min(polygon, {}, [](const Point& p) { return p[2]; })[2];
        for (Point& p : polygon)
            p = {lens->centreX + p[0] / p[2] * lens->focal, lens->centreY - p[1] / p[2] * lens->focal, p[2]};
        const double perX = n[0] / lens->focal / offset, perY = -n[1] / lens->focal / offset;
        const double atOrigin = n[2] / offset + (0.5 - lens->centreX) * perX + (0.5 - lens->centreY) * perY;
        scan(polygon, width, height, [&](int x, int y) {
            const auto near = float(std::min(atOrigin + x * perX + y * perY, limit));
            if (const int pixel = y * width + x; near > nearness[pixel]) {
                nearness[pixel] = near;
                index[pixel] = int32_t(face);
            }
        });
    }
}

/// Reads `image` between its pixels at `count` places, which must lie within it.
extern "C" void sample(const float* image, int width, int height, const float* xs, const float* ys, int count,
                       float* values) {
    for (int i = 0; i < count; ++i) {
        const int x = std::clamp(int(xs[i]), 0, width - 2), y = std::clamp(int(ys[i]), 0, height - 2);
        const float across = xs[i] - float(x), down = ys[i] - float(y);
        const float *upper = image + y * width + x, *lower = upper + width;
        values[i] = (upper[0] + (upper[1] - upper[0]) * across) * (1 - down) +
                    (lower[0] + (lower[1] - lower[0]) * across) * down;
    }
}
