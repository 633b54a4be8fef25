/*
 * Puts small scenes on the engine's stage and reads the rendered pixels back, covering blending,
 * decoding, cropping, scaling, clipping, scene changes, text layout and the reuse of what stands
 * still. The fixture gives the engine a temporary asset folder and a frame of 640 by 360. A test
 * writes its files there before it adds the objects that name them, then compares pilot.render()
 * with colours worked out by hand or with a second rendering.
 */
#include "engine/display/backdrop.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "support/engine_fixture.h"

namespace duskhold {
namespace {

using platform::Bitmap;

// A base and not a member of Drawing, because bases are built in the order they are listed: the
// folder has to exist before EngineFixture is handed its path, and it outlives the engine.
struct OwnAssets {
    TemporaryFolder assets;
};

/// One pixel to two content units.
class Drawing : protected OwnAssets, public EngineFixture {
protected:
    Drawing() : EngineFixture({.assets = assets.path(), .pixels = {640, 360}}) {
        Bitmap paper(4, 4);
        for (int y = 0; y < 4; ++y)
            std::fill_n(paper.row(y), 4, platform::Pixel{200, 200, 200, 255});
        EXPECT_TRUE(savePng(paper, assets / "paper.png"));
    }

    // Halves content units and cuts off the fraction, so {50, 50} reads column 25 of row 25. The
    // point must lie inside the frame. A difference of 2 in a channel is let through as rounding.
    void expectColor(const Bitmap& frame, Point at, std::array<int, 3> expected) {
        const platform::Pixel pixel = frame.row(int(at.y / 2))[int(at.x / 2)];
        const std::array<int, 3> actual{pixel.r, pixel.g, pixel.b};
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(actual[channel], expected[channel], 2) << "at " << at.x << ", " << at.y;
    }
};

// A picture of 200 over a floor of 100. Normal at alpha 0.25 gives 200 * 0.25 + 100 * 0.75 = 125.
// Additive sums and stops at 255: the tint turns the picture into 200, 100, 0, hence 255, 200,
// 100. Screen takes the product off the sum: 200 + 100 - 200 * 100 / 255 = 222.
TEST_F(Drawing, BlendsTintsAndFades) {
    const struct {
        Blend blend;
        Color tint;
        double alpha;
        std::array<int, 3> expected;
    } cases[] = {
        {Blend::Normal, white, 1, {200, 200, 200}},     {Blend::Normal, {1, 0.5, 0}, 1, {200, 100, 0}},
        {Blend::Normal, white, 0.25, {125, 125, 125}},  {Blend::Additive, {1, 0.5, 0}, 1, {255, 200, 100}},
        {Blend::Additive, white, 0.5, {200, 200, 200}}, {Blend::Screen, {1, 0.5, 0}, 1, {222, 161, 100}},
        {Blend::Screen, white, 0.5, {161, 161, 161}},
    };
    stage->add<Rect>(Box{0, 0, 1280, 720}, Color{100 / 255.0, 100 / 255.0, 100 / 255.0});
    for (double x = 0; const auto& each : cases) {
        // The alpha sits on the group, so the cases also show that a group's fade reaches a child
        // with a blend of its own.
        const auto group = stage->add<Group>();
        group->alpha = each.alpha;
        const auto image = group->add<Image>("paper.png", Box{x += 100, 0, 100, 100});
        image->blend = each.blend;
        image->fill = each.tint;
    }

    const Bitmap frame = pilot.render();
    // Starts at 50 so that the points fall in the middle of the squares: 150 for the first, which
    // spans 100 to 200.
    for (double x = 50; const auto& each : cases)
        expectColor(frame, {x += 100, 50}, each.expected);
}

TEST_F(Drawing, APlanarBackdropHasTheColoursOfItsFile) {
    std::filesystem::copy(shippedAssets() / "images/image_background_apartmentroom.jpg", assets / "room.jpg");
    // Without this the test could pass on a file that does not decode as planar at all.
    ASSERT_TRUE(platform::decodePlanarPicture(assets / "room.jpg"));
    const Bitmap expected = platform::decodePicture(assets / "room.jpg").value();
    // Two units per picture pixel put one picture pixel on one frame pixel, so no scaling blurs
    // the comparison.
    stage->add<Image>("room.jpg", Box{0, 0, 2.0 * expected.width(), 2.0 * expected.height()});

    const Bitmap frame = pilot.render();
    for (int y = 0; y < frame.height(); y += 30) {
        for (int x = 0; x < frame.width(); x += 30) {
            const platform::Pixel pixel = expected.row(y)[x];
            expectColor(frame, {2.0 * x, 2.0 * y}, {pixel.r, pixel.g, pixel.b});
        }
    }
}

TEST_F(Drawing, ABackdropCoversTheScreenAtItsOwnShapeAndOutreachesAShake) {
    // 4:3, with red bands at the top and bottom that a screen of 16:9 crops away, and a grey middle.
    Bitmap banded(40, 30);
    for (int y = 0; y < 30; ++y) {
        const platform::Pixel color =
            y < 3 || y >= 27 ? platform::Pixel{255, 0, 0, 255} : platform::Pixel{90, 90, 90, 255};
        std::fill_n(banded.row(y), 40, color);
    }
    ASSERT_TRUE(savePng(banded, assets / "banded.png"));
    const auto backdrop = stage->add<Backdrop>("banded.png", engine.metrics.actualArea(), 60);
    // 1280 units over 40 pixels make 32 a pixel, so 30 rows reach 960 and the surplus of 240 is
    // split: y = -120. The red rows end at -120 + 3 * 32 = -24 and begin again at 744, both off
    // the screen.
    EXPECT_EQ(backdrop->pictureBox(), (Box{0, -120, 1280, 960}));

    const Bitmap still = pilot.render();
    for (const Point edge : {Point{640, 4}, {640, 716}, {4, 360}, {1276, 360}})
        expectColor(still, edge, {90, 90, 90});

    stage->moveTo({54, -54}); // As far as the survivor's hit shakes it: the left edge is mirrored outwards.
    const Bitmap shaken = pilot.render();
    // The lower red band now begins at 744 - 54 = 690, so the lower points stop at 650. The
    // picture's left edge stands at 54, which leaves x = 4 to the mirrored part.
    for (const Point edge : {Point{4, 360}, {4, 650}, {640, 650}})
        expectColor(shaken, edge, {90, 90, 90});
}

TEST_F(Drawing, ASpriteIsSmoothWhenSmallAndSharpOnceItHasGrown) {
    Bitmap stripes(64, 64);
    for (int y = 0; y < 64; ++y) {
        const std::uint8_t grey = y % 4 == 0 ? 200 : 0;
        std::fill_n(stripes.row(y), 64, platform::Pixel{grey, grey, grey, 255});
    }
    ASSERT_TRUE(savePng(stripes, assets / "stripes.png"));

    const auto image = stage->add<Image>("stripes.png", Box{0, 0, 32, 32});
    // 64 rows on 16 pixels are four rows a pixel, one of 200 and three of 0, so the average is 50.
    // Picking a single row would give 0 or 200.
    expectColor(pilot.render(), {16, 16}, {50, 50, 50});
    image->setScale(4);
    // Now a row has a pixel of its own. Point 16 is pixel row 8, a multiple of 4 and so a bright
    // one.
    expectColor(pilot.render(), {16, 16}, {200, 200, 200});
}

TEST_F(Drawing, ShapesCoverTheirOutlineAndGroupsClip) {
    stage->add<Circle>(Point{100, 100}, 100, Color{1, 0, 0});
    stage->add<Line>(Point{300, 0}, Point{500, 200}, Color{0, 1, 0}, 20);
    const auto window = stage->add<Group>();
    window->moveTo({600, 0});
    window->clip = Box{0, 0, 100, 200};
    window->add<Rect>(Box{0, 0, 200, 200}, Color{0, 0, 1}, 60);
    // Its clip begins at 300, past the window's own, which ends at 100. They share no area, so the
    // white must not show at {950, 50}.
    const auto clippedAway = window->add<Group>();
    clippedAway->clip = Box{300, 0, 100, 100};
    clippedAway->add<Rect>(*clippedAway->clip, white);

    const Bitmap frame = pilot.render();
    expectColor(frame, {40, 40}, {255, 0, 0});
    expectColor(frame, {400, 100}, {0, 255, 0});
    expectColor(frame, {690, 100}, {0, 0, 255});
    // {20, 20} is 113 from the circle's centre, {440, 100} is 28 from a line that reaches 10 to
    // each side, and {604, 4} is cut off by the rounded corner. All three lie within the shapes'
    // bounding boxes.
    for (const Point outside : {Point{20, 20}, {440, 100}, {604, 4}, {710, 100}, {950, 50}})
        expectColor(frame, outside, {0, 0, 0});
}

TEST_F(Drawing, AFadeGoesThroughBlackAndACrossFadeDoesNot) {
    for (const auto& [name, color] : {std::pair{"red", Color{1, 0, 0}}, {"blue", Color{0, 0, 1}}}) {
        engine.scenes().add(name, [color = color](Handle<Group> view) {
            view->add<Rect>(Box{0, 0, 1280, 720}, color);
            return std::make_unique<Scene>();
        });
    }
    // Renders in the middle of the change, then waits for its end, so that the next call starts
    // from a settled scene.
    const auto halfwayTo = [&](const char* name, Transition::Effect effect) {
        engine.scenes().gotoScene(name, {effect, 1s});
        pilot.wait(500ms);
        Bitmap frame = pilot.render();
        pilot.waitForScene(name);
        return frame;
    };
    // The picture is dropped: this call puts red on the screen for the cross-fade to start from.
    halfwayTo("red", Transition::Effect::Fade);
    expectColor(halfwayTo("blue", Transition::Effect::CrossFade), screenCenter, {127, 0, 127});
    expectColor(halfwayTo("red", Transition::Effect::Fade), screenCenter, {0, 0, 0});
}

TEST_F(Drawing, APictureThatIsMissingBrokenOrOutsideTheAssetsIsNothing) {
    ASSERT_FALSE(platform::writeFile(assets / "broken.png", "\x89PNG and then nonsense"));
    ASSERT_FALSE(platform::writeFile(assets / "empty.jpg", ""));
    for (const char* file : {"image_avatar_male1.jpg", "image_item_radio.png", "image_citymap.jpg"}) {
        const std::string whole = platform::readFile(shippedAssets() / "images" / file).value();
        // Half a file still begins properly, so decoding gets under way before the data runs out.
        ASSERT_FALSE(platform::writeFile(assets / file, whole.substr(0, whole.size() / 2)));
    }
    // The last entry is a good picture, refused for the path it is named by and not for its
    // content.
    for (const std::string& file :
         std::vector<std::string>{"missing.png", "broken.png", "empty.jpg", "image_avatar_male1.jpg",
                                  "image_item_radio.png", "image_citymap.jpg", assets / "paper.png"})
        EXPECT_FALSE(stage->add<Image>(file, Box{0, 0, 1280, 720})->loaded()) << file;
    expectColor(pilot.render(), screenCenter, {0, 0, 0});
}

TEST_F(Drawing, TextWrapsInsideItsBoxEvenWhenOneWordIsTooLong) {
    const TextStyle style{.size = 40, .width = 300, .align = Align::Center};
    // An empty text is still one line high, which makes it the measure for the wrapped one.
    const double oneLine = stage->add<Text>("", style)->size().height;
    const auto text = stage->add<Text>("The dead walk \u2190 " + std::string(30, 'W'), style);
    text->moveTo(screenCenter);
    EXPECT_GE(text->size().height, 4 * oneLine);

    const Bitmap frame = pilot.render();
    int inked = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.row(y)[x].r > 128) {
                ++inked;
                // A frame pixel spans two units, so adding 1 gives its centre.
                ASSERT_TRUE(text->bounds().contains({2.0 * x + 1, 2.0 * y + 1}));
            }
        }
    }
    // A text that drew nothing would pass the loop above.
    EXPECT_GT(inked, 1000);
}

/// A room with things that move over it, and words that stand over them.
struct MovingRoom {
    explicit MovingRoom(Handle<Group> stage)
        : room(stage->add<Image>("room.jpg", Box{0, 0, 1280, 720})),
          glow(stage->add<Image>("paper.png", Box{0, 0, 40, 40})),
          smoke(stage->add<Circle>(Point{900, 500}, 30, Color{0.3, 0.3, 0.6, 0.5})),
          spark(stage->add<Image>("paper.png", Box{1100, 100, 30, 30})) {
        glow->blend = Blend::Additive;
        spark->blend = Blend::Screen;
        stage->add<Text>("Standing over it all", TextStyle{.size = 60})->moveTo(screenCenter);
    }

    // Sets each value from the frame number alone, not from the value before. A fresh room posed
    // once at frame 41 therefore matches one that went through all the frames up to it, which the
    // comparison below rests on.
    void pose(int frame) {
        glow->moveTo({400.0 + frame % 50, 330.0 + frame % 20}); // Through the words.
        smoke->radius = 30 + frame % 10;
        spark->alpha = 1 - frame % 10 / 10.0;
        room->moveTo({frame == 5 ? -2.0 : 0, 0}); // What stood still moves too, once.
    }

    // Declaration order is the order of adding, and so the order from back to front: moving a
    // field changes the picture.
    Handle<Image> room, glow;
    Handle<Circle> smoke;
    Handle<Image> spark;
};

// Behind what moves, the renderer keeps what stands still, and draws again only where something has moved.
TEST_F(Drawing, AFrameDrawnOverWhatStoodStillIsTheFrameDrawnWhole) {
    std::filesystem::copy(shippedAssets() / "images/image_background_apartmentroom.jpg", assets / "room.jpg");
    MovingRoom kept(stage);
    // Long enough for the renderer to keep patches of the room where things go on moving.
    for (int frame = 0; frame < 240; ++frame) {
        kept.pose(frame);
        Bitmap drawn = pilot.render();
        // Compares frames 0, 1, 40, 41 and so on up to 201. The rest are rendered all the same,
        // since what the renderer keeps builds up from frame to frame.
        if (frame % 40 > 1)
            continue;
        Engine other({.assets = assets.path(), .pixels = {640, 360}});
        // The temporary is gone after this line, but its objects belong to the stage and stay.
        MovingRoom(other.stage()).pose(frame);
        Bitmap whole = Pilot(other).render();
        ASSERT_TRUE(std::ranges::equal(drawn.pixels(), whole.pixels())) << "frame " << frame;
    }
}

TEST_F(Drawing, AStillScreenDrawsTheSameListAndLetsTheLoopSleep) {
    const auto text = stage->add<Text>("Still", TextStyle{});
    text->moveTo(screenCenter);
    stage->after(10s, [text] { text->setText("Stirring"); });

    platform::DrawList before, after;
    engine.draw(before);
    // Ten seconds are 600 frames and the timer is due in the last, which leaves 599 with nothing
    // to do.
    EXPECT_EQ(engine.idleFrames(), 599);
    pilot.wait(9s);
    engine.draw(after);
    EXPECT_TRUE(before == after);
    pilot.wait(1s);
    engine.draw(after);
    EXPECT_FALSE(before == after);
}

} // namespace
} // namespace duskhold
