/*
 * Steps an engine by hand with a fixed seed through two shakes, checking the range of the first
 * jolt, the refusal of an overlapping shake, the single end call and the return home.
 */
#include "shell/effects/screen_shaker.h"

#include "base/random.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(ScreenShaker, JoltsBothWaysRefusesASecondShakeAndAlwaysReturns) {
    Engine engine({});
    Random random(1);
    const auto object = engine.stage()->add<Group>();
    const Point home{100, 200};
    object->moveTo(home);
    ScreenShaker shaker(object, random);
    int ends = 0;
    shaker.onEnd = [&] { ++ends; };

    EXPECT_TRUE(shaker.shake(5, 3));
    engine.advance(3);
    const Point first = object->position() - home;
    EXPECT_TRUE(first.x <= -45 && first.x >= -90 && first.y <= -45 && first.y >= -90) << first.x << ", " << first.y;
    EXPECT_FALSE(shaker.shake(1, 10));
    engine.advance(2);
    EXPECT_GT(object->x, home.x + first.x);
    EXPECT_EQ(ends, 0);
    engine.advance(1);
    EXPECT_EQ(ends, 1);

    // The end call has come but the object is not home yet. The restarted shake must still lead
    // back to the first home, not to wherever the object stood.
    EXPECT_TRUE(shaker.shake(3, 3)) << "while still on its way back";
    engine.advance(8);
    EXPECT_EQ(object->position(), home);
    EXPECT_EQ(engine.idleFrames(), std::nullopt);
}

} // namespace
} // namespace duskhold
