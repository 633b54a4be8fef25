// A long sitting: a thousand changes of screen, through every place and ending, and two hundred fights played out.

#include "bench/measure.h"
#include "bench/shown_game.h"
#include "bench/testbed.h"
#include "engine/engine.h"
#include "rules/rules.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace duskhold::bench {
namespace {

constexpr std::size_t fights = 200;
constexpr std::size_t changesOfScreen = 1000;

/// Shoots and throws until the fight is won or lost and the screen has gone.
void playOutFight(ShownGame& game) {
    for (int turn = 0; game.game().engine.scenes().currentName() == "scene_combat"; ++turn) {
        if (turn > 1000)
            throw std::runtime_error("a fight does not end:\n" + game.look().allText());
        const Sight sight = game.look();
        const auto isMonster = [](const Sighting& thing) { return thing.label.starts_with("EnemyHealth#"); };
        const auto monster = std::ranges::find_if(sight.things, isMonster);
        if (sight.find("Survive"))
            game.press("Survive");
        else if (const Sighting* explosive = sight.find("MinorExplosiveSwitcher"); explosive && turn == 2)
            game.drag(explosive->box.center(), screenCenter, 1);
        else if (monster != sight.things.end())
            game.tap(monster->box.center());
        if (turn % 10 == 3) // Drawing takes most of the benchmark's time.
            game.play(1s);
        else
            game.wait(1s);
    }
    game.play(2s);
}

void changeScreens(ShownGame& game, std::size_t changes) {
    for (std::size_t n = 0; n < changes; ++n) {
        game.prepare(n / everyScreen.size());
        // Drawn half-way through the cross-fade, when both screens are in memory.
        game.game().engine.scenes().gotoScene(everyScreen[n % everyScreen.size()], {Transition::Effect::CrossFade, 1s});
        game.play(500ms);
        game.wait(2s);
        if (game.sees("Survive"))
            playOutFight(game);
    }
}

void fight(ShownGame& game, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        game.prepare(n);
        game.open("scene_combat");
        playOutFight(game);
    }
}

void tour(ShownGame& game, std::size_t changes, std::size_t fightCount) {
    changeScreens(game, changes);
    fight(game, fightCount);
    game.open("scene_splash");
    game.play(5s);
    game.play(5s);
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void longSitting(benchmark::State& state) {
    const double floor = Testbed::instance().floorMegabytes();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5; // Forgets the peak of the benchmarks before this one.

    const auto window = openWindow();
    ShownGame game(*window);
    // Seeing everything once fills the caches; what is added after that is growth.
    const GameData& data = game.game().rules.data;
    tour(game, data.locations.size() * everyScreen.size(), data.combatTemplates.size());
    const double heapBefore = heapMegabytes();
    for (auto _ : state)
        state.SetIterationTime(timeOf([&] { tour(game, changesOfScreen, fights); }) / 1s);

    state.counters["floor_MB"] = floor;
    report(state, {{"MB over the floor", peakMegabytes(getpid()) - floor, 100},
                   {"MB of growth", heapMegabytes() - heapBefore, 0.5}});
}

BENCHMARK(longSitting)->Apply(once);

} // namespace
} // namespace duskhold::bench
