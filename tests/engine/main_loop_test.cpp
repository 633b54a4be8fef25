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

TEST_F(MainLoop, TurningToAnotherWindowSuspendsTheGameOnceUntilItComesBack) {
    using platform::SystemEvent;
    std::vector<SystemEvent> heard;
    engine.onSystemEvent = [&](SystemEvent event) { heard.push_back(event); };
    const auto windowDoes = [&](std::initializer_list<SDL_WindowEventID> events) {
        for (const SDL_WindowEventID event : events)
            post({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}});
        for (const platform::InputEvent& event : window.waitForEvents(0ms))
            engine.handle(event);
        return engine.suspended();
    };
    windowDoes({}); // Whatever the window said of itself when it opened.
    heard.clear();

    EXPECT_FALSE(windowDoes({SDL_WINDOWEVENT_FOCUS_GAINED})) << "a resume with nothing to resume";
    EXPECT_TRUE(windowDoes({SDL_WINDOWEVENT_FOCUS_LOST}));
    const Millis before = engine.clock.now();
    engine.advance(600);
    EXPECT_EQ(engine.clock.now(), before) << "no fight goes on";
    EXPECT_TRUE(windowDoes({SDL_WINDOWEVENT_MINIMIZED}));
    EXPECT_FALSE(windowDoes({SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}));
    EXPECT_THAT(heard, testing::ElementsAre(SystemEvent::ApplicationSuspend, SystemEvent::ApplicationResume));
}

} // namespace
} // namespace duskhold
