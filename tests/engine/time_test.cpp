/*
 * Lets game time pass through the pilot and checks timers, tweens and per-frame callbacks to the
 * millisecond. They are started on a display object and belong to it, so removing the object ends
 * them, and none of them moves on while the engine is suspended.
 */
#include "engine/display/shapes.h"
#include "support/engine_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;
using Time = EngineFixture;

TEST_F(Time, ARearmedTimerKeepsItsPaceWithoutDrift) {
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        stage->after(100ms, tick);
    };
    stage->after(100ms, tick);
    pilot.wait(1h);
    // One tick for each 100 ms of 3600 s. If a tick's lateness within its frame were added to the
    // next delay, the count would fall short.
    EXPECT_EQ(ticks, 36000);
}

TEST_F(Time, TimersOfOneFrameRunEarliestFirstAndMayCancelEachOther) {
    std::vector<int> order;
    // Set up in the reverse of their due times, and all due within the first frame, so the order
    // cannot come from the order of creation.
    Task third = stage->after(12ms, [&] { order.push_back(3); });
    stage->after(10ms, [&] {
        order.push_back(2);
        third.cancel();
    });
    Task first = stage->every(1ms, [&] {
        order.push_back(1);
        first.cancel();
    });
    pilot.wait(1s);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(Time, APausedTimerKeepsWhatWasLeftOfItsDelay) {
    bool fired = false;
    Task timer = stage->after(1s, [&] { fired = true; });
    pilot.wait(600ms);
    timer.pause();
    pilot.wait(10s);
    timer.resume();
    // 400 ms were left at the pause, so 380 must not be enough and 20 more must be.
    pilot.wait(380ms);
    EXPECT_FALSE(fired);
    pilot.wait(20ms);
    EXPECT_TRUE(fired);
}

TEST_F(Time, ATweenStartsFromWhereTheObjectIsAfterItsDelayAndEndsExactly) {
    const auto box = stage->add<Rect>(Box{0, 0, 10, 10}, white);
    int completions = 0;
    box->tween({.x = 300, .time = 1s, .delay = 500ms, .easing = easing::inQuad, .onComplete = [&] { ++completions; }});
    pilot.wait(400ms);
    box->x = 100;
    pilot.wait(600ms);
    // Half of the second after the delay has passed, and inQuad makes 0.25 of 0.5: 100 + 200 *
    // 0.25 = 150. Starting from the 0 of the time of the call would give 75.
    EXPECT_NEAR(box->x, 150, 0.01);
    pilot.wait(500ms);
    EXPECT_EQ(box->x, 300);
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, EverythingEndsWithItsOwnerEvenFromInsideItsOwnCallback) {
    const auto group = stage->add<Group>();
    const auto child = group->add<Rect>(Box{0, 0, 10, 10}, white);
    int calls = 0;
    const auto guarded = child->guard([&] { ++calls; });
    child->eachFrame([&, child] {
        ++calls;
        group->remove();
        child->x = 5; // Still there until the event is over.
        child->after(1ms, [&] { ++calls; });
    });
    child->fadeTo(0, 10ms, [&] { ++calls; });

    pilot.wait(1s);
    guarded();
    // The one call is the first run of eachFrame. The fade's end, the timer set after the removal
    // and the guarded function all stay silent.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->x = 6, std::logic_error);
    EXPECT_EQ(engine.idleFrames(), std::nullopt);
}

TEST_F(Time, StandsStillWhileSuspended) {
    bool fired = false;
    stage->after(100ms, [&] { fired = true; });
    pilot.system(SystemEvent::ApplicationSuspend);
    pilot.wait(1h);
    pilot.system(SystemEvent::ApplicationResume);
    EXPECT_FALSE(fired);
    pilot.wait(100ms);
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace duskhold
