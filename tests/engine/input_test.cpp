/*
 * Sends pointer, wheel, key and system events through the engine and checks which objects hear of
 * them and in what order. Most tests hang handlers on overlapping squares with watch(), which
 * writes what arrives into a shared list of events, and then compare that list. A handler's answer
 * decides whether the event goes on to what lies behind.
 */
#include "engine/controls/alert.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_field.h"
#include "engine/display/shapes.h"
#include "support/engine_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;

class Input : public EngineFixture {
protected:
    /// Notes every touch and tap that reaches the object.
    void watch(const Handle<DisplayObject>& object, const std::string& name, bool handles) {
        // The handlers run long after watch() has returned, so they copy the name and the answer.
        // The words are looked up by the phase's number and must stand in the order of its
        // enumerators.
        object->onTouch = [=, this](const Touch& touch) {
            events.push_back(name + std::array{" began", " moved", " ended", " cancelled"}[std::size_t(touch.phase)]);
            return handles;
        };
        object->onTap = [=, this](Point) {
            events.push_back(name + " tap");
            return handles;
        };
    }

    Handle<Rect> square(const Handle<Group>& group) { return group->add<Rect>(Box{0, 0, 100, 100}, white); }

    std::vector<std::string> events;
};

TEST_F(Input, GoesFromFrontToBackThroughGroupsUntilHandled) {
    watch(square(stage), "floor", true);
    watch(square(stage), "back", true);
    const auto group = stage->add<Group>();
    watch(group, "group", false);
    watch(square(group), "front", false);
    const auto faded = square(stage), hidden = square(stage);
    faded->alpha = 0;
    hidden->isVisible = false;
    watch(faded, "faded", true);
    watch(hidden, "hidden", true);

    pilot.down({50, 50});
    // The group is asked after its own child and before what lies behind it. "back" handles the
    // touch, so "floor" hears nothing; the faded and hidden squares lie in front of all and are
    // passed over.
    EXPECT_THAT(events, ElementsAre("front began", "group began", "back began"));
}

TEST_F(Input, AHigherLayerStaysInFrontOfWhatIsAddedOrBroughtForwardLater) {
    const auto top = square(stage);
    top->setLayer(1);
    const auto later = square(stage), lowered = square(stage);
    watch(top, "top", false);
    watch(later, "later", false);
    watch(lowered, "lowered", false);
    later->toFront();
    top->toBack(); // Behind the rest of its own layer, which is nothing.
    lowered->setLayer(1);
    // Coming back to layer 0 puts it at the front of that layer, ahead of "later", although that
    // was brought forward before.
    lowered->setLayer(0);

    pilot.down({50, 50});
    EXPECT_THAT(events, ElementsAre("top began", "lowered began", "later began"));
}

TEST_F(Input, FindsATurnedAndScaledObjectWhereItIsDrawn) {
    const auto bar = stage->add<Rect>(Box{500, 300, 100, 10}, white);
    bar->rotation = 90;
    bar->setScale(2);
    watch(bar, "bar", true);
    pilot.tap({550, 305});
    EXPECT_TRUE(events.empty());
    // The bar turns about its corner {500, 300}: a quarter turn at double size makes it cover x
    // 480 to 500 and y 300 to 500. The first tap was at the middle of where it lay unturned.
    pilot.tap({490, 480});
    EXPECT_THAT(events, ElementsAre("bar began", "bar ended", "bar tap"));
}

TEST_F(Input, ATremblingClickIsATapAndADragMovesOnceAFrame) {
    watch(square(stage), "it", true);
    const auto shake = [&](double reach) {
        // Sixteen moves come before one step, so the drag below must melt them into a single
        // "moved". With a reach of 2 they stray at most 4 from the press, which still counts as a
        // tap.
        for (int n = 0; n < 16; ++n)
            engine.handle(platform::PointerEvent{platform::PointerEvent::Type::Move, {50 + reach + n % 3, 50}});
        engine.step();
    };

    pilot.down({50, 50});
    shake(2);
    pilot.up({52, 51});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("it began", "it ended", "it tap"));

    pilot.down({50, 50});
    shake(20);
    // Still inside the square, so it is the drag that rules out the tap and not the place of the
    // release.
    pilot.up({70, 50});
    EXPECT_THAT(events, ElementsAre("it began", "it moved", "it ended"));
}

TEST_F(Input, FocusFollowsTheFingerOffTheObjectAndSuspendCancels) {
    const auto held = square(stage);
    watch(held, "held", true);
    pilot.down({50, 50});
    held->takeFocus();
    pilot.move({900, 600});
    pilot.system(SystemEvent::ApplicationSuspend);
    EXPECT_THAT(events, ElementsAre("held began", "held moved", "held cancelled"));
}

TEST_F(Input, TheReleaseDoesNotLandOnWhatThePressUncovered) {
    watch(square(stage), "under", true);
    const auto cover = square(stage);
    // Removes itself on the press, so by the release the square below is the front one. It must
    // hear neither an end nor a tap.
    cover->onTouch = [cover](const Touch&) {
        cover->remove();
        return true;
    };
    pilot.tap({50, 50});
    EXPECT_FALSE(cover);
    EXPECT_TRUE(events.empty());
}

TEST_F(Input, AScrollViewFollowsDragAndWheelWithinItsEdgesAndLetsTapsIn) {
    const auto view = stage->add<ScrollView>(ScrollViewOptions{.box = {0, 0, 400, 300}});
    view->content()->add<Rect>(Box{0, 0, 400, 1000}, white);
    const auto marker = square(view->content());
    marker->onTap = [&](Point) { return events.emplace_back("marker"), true; };

    pilot.tap({50, 50});
    // Begins on the marker, yet adds no second "marker": a drag is no tap. It also goes 30 to the
    // left, but the content is as wide as the box, so x stays 0.
    pilot.drag({50, 90}, {20, 10}, 4);
    EXPECT_THAT(events, ElementsAre("marker"));
    pilot.wait(5s);
    EXPECT_EQ(view->content()->x, 0);
    EXPECT_LT(view->content()->y, -200) << "the fling carries on";

    pilot.wheel({200, 200}, -50);
    // The content is 1000 high in a box of 300, so 300 - 1000 = -700 is as far as it goes.
    EXPECT_EQ(view->content()->y, -700);
    EXPECT_EQ(engine.idleFrames(), std::nullopt);
}

TEST_F(Input, AnAlertHoldsBackTouchesAndKeysUntilItIsAnswered) {
    const auto field = stage->add<TextField>(TextFieldOptions{.size = {300, 50}, .numeric = true});
    watch(square(stage), "under", true);
    pilot.type("4x2");

    int answer = 0;
    showAlert(engine, {"Title", "Message", {"No", "Yes"}, [&](int button) { answer = button; }});
    pilot.type("7");
    pilot.tap({50, 50});
    pilot.press("Yes");
    // Tells the cases apart: "4x2" left "42" in the numeric field, and one Backspace after the
    // alert makes it "4". Had the "7" got through, "42" would remain.
    pilot.key(Key::Backspace);

    EXPECT_EQ(answer, 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(field->text(), "4");
}

} // namespace
} // namespace duskhold
