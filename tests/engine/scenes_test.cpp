/*
 * Follows scenes through their changes by having them write each step of their lives into a shared
 * story, which the tests compare line by line. The fixture registers three scenes, shows "a" and
 * empties the story, so a test starts with "a" on the screen and nothing told. A tap on a scene's
 * square runs onTap, which a test replaces to ask for a change from inside a handler.
 */
#include "engine/display/shapes.h"
#include "support/engine_fixture.h"

namespace duskhold {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

constexpr Transition fade{Transition::Effect::Fade, 500ms};

class TellingScene : public Scene {
public:
    TellingScene(std::string name, Story& story) : name_(std::move(name)), story_(story) { tell("create"); }
    ~TellingScene() override { tell("destroy"); }
    void show(Phase phase) override { tell(phase == Phase::Will ? "will show" : "did show"); }
    void hide(Phase phase) override { tell(phase == Phase::Will ? "will hide" : "did hide"); }
    void tell(const std::string& what) { story_.push_back(name_ + " " + what); }

private:
    std::string name_;
    Story& story_;
};

class SceneChanges : public EngineFixture {
protected:
    SceneChanges() {
        for (const std::string name : {"a", "b", "c"}) {
            scenes.add(name, [=, this](Handle<Group> view) {
                auto scene = std::make_unique<TellingScene>(name, story);
                // onTap is looked up in the fixture at the time of the tap, so a test can set it
                // after the scene is made. The scene is used again after onTap has run, so a
                // change asked for there must not destroy it yet.
                view->add<Rect>(Box{0, 0, 100, 100}, white)->onTap = [this, self = scene.get()](Point) {
                    onTap();
                    self->tell("tapped");
                    return true;
                };
                return scene;
            });
        }
        go("a");
        story.clear();
    }
    // Scenes tell of their destruction into story, which is destroyed before the engine in the
    // base class. They have to go while it is still there.
    ~SceneChanges() override { engine.clear(); }

    void go(const std::string& name) {
        scenes.gotoScene(name, fade);
        pilot.waitForScene(name);
    }

    Scenes& scenes = engine.scenes();
    Story story;
    std::function<void()> onTap = [] {};
};

TEST_F(SceneChanges, HappenAfterTheHandlerThatAskedAndTakeNoTouches) {
    onTap = [&] {
        // Overruled by the next line before anything happens: no "c create" turns up in the story.
        scenes.gotoScene("c", fade);
        scenes.gotoScene("b", fade);
    };
    pilot.tap({50, 50});
    pilot.wait(400ms);
    // Falls within the 500 ms of the fade; a second "a tapped" would betray it.
    pilot.tap({50, 50});
    pilot.waitForScene("b");
    EXPECT_THAT(story, ElementsAre("a tapped", "a will hide", "b create", "b will show", "a did hide", "b did show"));
}

TEST_F(SceneChanges, AHiddenSceneIsKeptUntilItIsRemoved) {
    go("b");
    go("a");
    EXPECT_THAT(story, testing::Not(testing::Contains("a create")));
    story.clear();
    scenes.removeHidden();
    engine.step();
    EXPECT_THAT(story, ElementsAre("b destroy"));
}

TEST_F(SceneChanges, ASceneCanReplaceItselfFromItsOwnHandler) {
    onTap = [&] { scenes.gotoScene("a", fade); };
    pilot.tap({50, 50});
    pilot.waitForScene("a");
    // Asking for the scene on show makes it anew instead of bringing it back, and the old one is
    // destroyed without a "did hide".
    EXPECT_THAT(story, ElementsAre("a tapped", "a will hide", "a destroy", "a create", "a will show", "a did show"));
}

TEST_F(SceneChanges, EachSceneKeepsTheShapeItWasLaidOutFor) {
    engine.handle(platform::ResizeEvent{{2340, 1080}});
    EXPECT_EQ(engine.metrics.actualArea(), (Box{0, 0, 1280, 720}));
    go("b");
    // 2340 by 1080 at a height of 720 is 1560 wide, 280 more than 1280, with half of that on each
    // side. Until "b" was entered, "a" kept the shape it was made for.
    EXPECT_EQ(engine.metrics.actualArea(), (Box{-140, 0, 1560, 720}));
    engine.handle(platform::ResizeEvent{{1024, 768}});
    go("c");
    EXPECT_EQ(engine.metrics.actualArea(), (Box{0, -120, 1280, 960}));
    go("a");
    EXPECT_EQ(engine.metrics.actualArea(), (Box{0, 0, 1280, 720}));
}

} // namespace
} // namespace duskhold
