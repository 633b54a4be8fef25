#include "engine/display/shapes.h"
#include "engine/main_loop.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

#include <SDL.h>

namespace duskhold {
namespace {

/// The real loop in real time. What happens when is set on the game's clock, so a slow machine changes nothing.
class MainLoop : public EngineFixture {
protected:
    MainLoop() : EngineFixture({.assets = shippedAssets(), .pixels = {640, 360}}) {}

    static void post(SDL_Event event) { SDL_PushEvent(&event); }

    /// Does each deed a while after the one before, and answers how many frames were presented in each while.
    std::vector<std::size_t> framesAfter(std::vector<std::function<void()>> deeds) {
        std::vector<std::size_t> frames;
        std::size_t before = 0;
        std::function<void()> next = [&] {
            if (frames.size() == deeds.size())
                return post({.type = SDL_QUIT});
            before = window.renderer().framesPresented();
            deeds[frames.size()]();
            // More frames than the loop ever steps without painting, and a wake-up in each.
            stage->animate({.time = 15 * frameTime,
                            .onComplete =
                                [&] {
                                    frames.push_back(window.renderer().framesPresented() - before);
                                    next();
                                }},
                           [](double) {});
        };
        stage->animate({.time = 15 * frameTime, .onComplete = next}, [](double) {});
        runMainLoop(engine, window);
        return frames;
    }

    platform::Window window{"Test", engine.windowSize(), platform::Window::Kind::OffScreen};
};

TEST_F(MainLoop, PresentsAFrameOnlyWhenThePictureChangesOrIsLost) {
    const auto box = stage->add<Rect>(Box{0, 0, 100, 100}, white);
    const auto frames = framesAfter({
        [] {},
        [&] { box->x += 10; },
        [] { post({.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 20}}); },
        [] { post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}); },
        [] { platform::wakeEventLoop(); },
    });
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 0, 1, 0));
}

} // namespace
} // namespace duskhold
