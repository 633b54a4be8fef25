// The screens that move by themselves, left alone in the real main loop: what they cost a machine that draws in
// software, and how many frames they still show.

#include "bench/measure.h"
#include "bench/process.h"
#include "bench/shown_game.h"
#include "engine/engine.h"
#include "engine/main_loop.h"

#include <SDL.h>

#include <thread>
#include <unistd.h>

namespace duskhold::bench {
namespace {

constexpr Millis settling = 2s, watched = 10s;

struct Cost {
    double shareOfACore = 0;
    double framesPerSecond = 0;
};

/// Runs the game in real time, as a player's runs, and watches it for a while before closing its window.
Cost costOfRunning(ShownGame& game, platform::Window& window) {
    Cost cost;
    std::thread watcher([&] {
        std::this_thread::sleep_for(settling);
        const Millis before = processorTime(getpid());
        const std::size_t frames = window.renderer().framesPresented();
        std::this_thread::sleep_for(watched);
        cost = {(processorTime(getpid()) - before) / watched,
                static_cast<double>(window.renderer().framesPresented() - frames) / (watched / 1s)};
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    runMainLoop(game.game().engine, window);
    watcher.join();
    return cost;
}

/// Throws unless the frame drawn over what stood still, and only where it changed, is the frame drawn whole.
void checkFrames(ShownGame& game, platform::Window& window) {
    platform::Renderer& renderer = window.renderer();
    platform::DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        game.wait(frameTime);
        game.game().engine.draw(list);
        renderer.draw(list);
    }
    platform::Bitmap kept = renderer.readPixels();
    renderer.invalidate();
    renderer.draw(list);
    platform::Bitmap whole = renderer.readPixels();
    if (!std::ranges::equal(kept.pixels(), whole.pixels()))
        throw std::runtime_error("a frame drawn over what stood still is not the frame drawn whole");
}

bool sparkles(ShownGame& game) {
    platform::DrawList list;
    game.game().engine.draw(list);
    return std::ranges::any_of(list.batches,
                               [](const auto& batch) { return batch.material.blend == platform::Blend::Additive; });
}

/// Searches the places in turn until an icon changes its state and glows, with its dialog closed.
void makeAnIconSparkle(ShownGame& game) {
    const auto isUnseen = [](const Sighting& thing) {
        return thing.kind == Sighting::Kind::Image && thing.label.ends_with("unlock.png");
    };
    for (std::size_t place = 0; place < 20; ++place) {
        game.prepare(place);
        game.open("scene_explore");
        game.play(2s);
        for (int search = 0; search < 10; ++search) {
            const Sight sight = game.look();
            const auto unseen = std::ranges::find_if(sight.things, isUnseen);
            if (unseen == sight.things.end())
                break;
            game.tap(unseen->box.center());
            game.wait(2s);
            if (!game.sees("Okay")) // A choice, which this leaves to the next place.
                break;
            game.press("Okay");
            game.play(1s);
            if (sparkles(game))
                return;
        }
    }
    throw std::runtime_error("no search made an icon glow");
}

void reportCost(benchmark::State& state, const Cost& cost) {
    for (auto _ : state)
        state.SetIterationTime(cost.shareOfACore * (watched / 1s));
    state.counters["frames_per_s"] = cost.framesPerSecond;
    report(state, {{"% of a core", 100 * cost.shareOfACore, 50}});
}

void idleCityMap(benchmark::State& state) {
    const auto window = openWindow();
    ShownGame game(*window, DUSKHOLD_ASSETS, AudioOutput::Speakers);
    game.open("scene_exploremap");
    game.play(5s); // Past its opening scroll and the hint's fading.
    reportCost(state, costOfRunning(game, *window));
    checkFrames(game, *window);
}

void sparklingArea(benchmark::State& state) {
    const auto window = openWindow();
    ShownGame game(*window, DUSKHOLD_ASSETS, AudioOutput::Speakers);
    makeAnIconSparkle(game);
    reportCost(state, costOfRunning(game, *window));
    checkFrames(game, *window);
}

BENCHMARK(idleCityMap)->Apply(once);
BENCHMARK(sparklingArea)->Apply(once);

} // namespace
} // namespace duskhold::bench
