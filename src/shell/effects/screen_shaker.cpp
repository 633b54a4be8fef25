/*
 * Shakes an object by a chain of short random tweens and then brings it home. `shake` records the
 * resting position, takes the first step at once and leaves the rest to a timer. A new shake is
 * refused while steps remain, or when the object is gone.
 */
#include "shell/effects/screen_shaker.h"

#include "base/random.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

constexpr Millis stepTime = 50ms;

} // namespace

ScreenShaker::ScreenShaker(Handle<DisplayObject> objectToShake, Random& random)
    : object_(std::move(objectToShake)), random_(random), scope_(object_->engine().clock) {}

bool ScreenShaker::shake(int intensity, int iterations) {
    if (stepsLeft_ > 0 || !object_)
        return false;
    // An object that is still on its way back from the last shake is not where it belongs.
    if (!move_.active())
        original_ = object_->position();
    intensity_ = intensity;
    stepsLeft_ = iterations;
    shakeScreen();
    // The last step is the way home: 4 iterations give one jolt now, two from the timer and then
    // the return. With 1 iteration the return has already begun and no timer is needed.
    if (stepsLeft_ > 0)
        scope_.every(
            stepTime, [this] { shakeScreen(); }, stepsLeft_);
    return true;
}

void ScreenShaker::shakeScreen() {
    if (!object_)
        return;
    move_.cancel();
    if (--stepsLeft_ > 0) {
        alternator_ = -alternator_;
        const auto offset = [&] {
            return alternator_ * random_.between(minOffset * intensity_, maxOffset * intensity_);
        };
        // Offsets add to the current position, not the resting one, so the object may drift until
        // the last step.
        move_ = object_->tween({.x = object_->x + offset(), .y = object_->y + offset(), .time = stepTime});
        return;
    }
    move_ = object_->tween({.x = original_.x, .y = original_.y, .time = stepTime / 2});
    // This runs as the 25 ms return begins, not when it ends. `stepsLeft_` is 0 by now, so the
    // callback may start another shake, which keeps the old resting position while the return is
    // active.
    if (onEnd)
        onEnd();
}

} // namespace duskhold
