// The real program, from outside: how soon it shows the title, and what it costs while the title stands still.

#include "bench/measure.h"
#include "bench/testbed.h"

#include <thread>

namespace duskhold::bench {
namespace {

// The time runs from before the program is started until its first byte arrives.
Millis timeToFirstFrame(const auto& start) {
    std::unique_ptr<Process> program; // Out here, so that its end is not timed.
    return timeOf([&] { awaitFirstFrame(*(program = start())); });
}

void startUp(benchmark::State& state) {
    constexpr int repeats = 30;
    const Testbed& testbed = Testbed::instance();
    Best floor, game;
    for (auto _ : state) {
        for (int n = 0; n < repeats; ++n) {
            // The two programs take turns, so that a slow change in the machine's load falls on
            // both and hardly moves their ratio. With 100 ms for the floor and 120 ms for the game
            // it is 1.2.
            floor.add(timeToFirstFrame([&] { return testbed.startFloor(); }));
            game.add(timeToFirstFrame([&] { return testbed.startGame(); }));
        }
        state.SetIterationTime(game.time / 1s);
    }
    state.counters["floor_ms"] = floor.time.count();
    report(state, {{"times the floor", game.time / floor.time, 1.25}});
}

void stillTitle(benchmark::State& state) {
    constexpr Millis fadingIn = 6s, watched = 10s;
    const Testbed& testbed = Testbed::instance();
    const double floor = testbed.floorMegabytes();
    const auto game = testbed.startGame();
    awaitFirstFrame(*game);
    std::this_thread::sleep_for(fadingIn);
    // Empties the pipe of the bytes from the fade, so that the read after the watch counts only
    // the frames presented since.
    game->read(0s);

    Millis busy{};
    for (auto _ : state) {
        const Millis before = processorTime(game->id());
        std::this_thread::sleep_for(watched);
        busy = processorTime(game->id()) - before;
        state.SetIterationTime(busy / 1s);
    }
    state.counters["floor_MB"] = floor;
    // One byte is one frame, so the length of the text is their number. Busy for 100 ms of the 10
    // s watched is 1 % of a core.
    report(state, {{"frames", static_cast<double>(game->read(0s).size()), 0},
                   {"% of a core", 100 * busy / watched, 2},
                   {"MB over the floor", peakMegabytes(game->id()) - floor, 40}});
}

BENCHMARK(startUp)->Apply(once);
BENCHMARK(stillTitle)->Apply(once);

} // namespace
} // namespace duskhold::bench
