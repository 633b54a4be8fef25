#pragma once

#include "engine/display/display_object.h"

namespace duskhold {

class Random;

/// Jolts a display object, or the whole stage, back and forth a few times and puts it back where it was.
class ScreenShaker {
public:
    /// The bounds of one move, for each unit of intensity.
    static constexpr int minOffset = 9;
    static constexpr int maxOffset = 18;

    ScreenShaker(Handle<DisplayObject> objectToShake, Random& random);

    /// Makes one move every 50 ms, the last of them the return. False, and nothing else, during another shake.
    bool shake(int intensity = 1, int iterations = 1);

    /// How far from its place a shake can take the object: its moves alternate in sign, and pile up every second one.
    static constexpr double reach(int intensity, int iterations) {
        const int moves = std::max(0, iterations - 1);
        return intensity * (maxOffset + minOffset * std::max(0, (moves - 1) / 2));
    }

    /// Called at the last step of every shake.
    std::function<void()> onEnd;

private:
    void shakeScreen();

    Handle<DisplayObject> object_;
    Random& random_;
    Scope scope_;
    Task move_;
    Point original_;
    int intensity_ = 0;
    int stepsLeft_ = 0;
    int alternator_ = 1;
};

} // namespace duskhold
