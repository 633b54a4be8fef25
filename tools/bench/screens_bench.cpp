// Opening each screen for the first time in a run, against the decoding of its backdrop and nothing else.

#include "bench/measure.h"
#include "bench/shown_game.h"
#include "bench/testbed.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "rules/rules.h"

#include <SDL_image.h>

#include <map>

namespace duskhold::bench {
namespace {

namespace fs = std::filesystem;

constexpr int repeats = 30;

/// The backmost picture on the screen. The introduction has none, and is held to the title's.
fs::path backdropOf(const ShownGame& game) {
    const Sight sight = game.look();
    const auto backdrop = std::ranges::find(sight.things, Sighting::Kind::Image, &Sighting::kind);
    return fs::path(DUSKHOLD_ASSETS) / (backdrop == sight.things.end() ? titleBackdrop : backdrop->label);
}

struct Opening {
    Best screen;
    Best backdrop;
};

/// One game goes through all the screens, as a player's does, so they are measured together.
std::map<std::string, Opening> measureOpenings() {
    std::map<std::string, Opening> openings;
    const auto window = openWindow();
    for (int n = 0; n < repeats; ++n) {
        ShownGame game(*window);
        for (const char* scene : everyScreen) {
            game.prepare(9);
            openings[scene].screen.add(timeOf([&] { game.open(scene); }));
            game.play(2s);
            const fs::path backdrop = backdropOf(game);
            openings[scene].backdrop.add(timeOf([&] { SDL_FreeSurface(IMG_Load(backdrop.c_str())); }));
        }
    }
    return openings;
}

void opening(benchmark::State& state, const char* scene) {
    static const auto openings = measureOpenings();
    const auto& [screen, backdrop] = openings.at(scene);
    for (auto _ : state)
        state.SetIterationTime(screen.time / 1s);
    state.counters["backdrop_ms"] = backdrop.time.count();
    report(state, {{"times its backdrop", screen.time / backdrop.time, 1.5}});
}

/// The shipped assets with each event and option there ten times. The copies share their flags with the originals.
fs::path assetsWithTenfoldEvents() {
    const fs::path assets = Testbed::instance().folder() / "tenfold";
    fs::create_directories(assets);
    fs::copy(fs::path(DUSKHOLD_ASSETS) / "data", assets / "data");
    for (const auto& entry : fs::directory_iterator(DUSKHOLD_ASSETS))
        if (entry.path().filename() != "data")
            fs::create_symlink(entry, assets / entry.path().filename());
    for (const char* file : {"data/Event.xml", "data/EventOption.xml"}) {
        constexpr std::string_view first = "<dataroot>", last = "</dataroot>";
        std::string text = platform::readFile(assets / file).value();
        const std::size_t begin = text.find(first) + first.size();
        const std::string rows = text.substr(begin, text.rfind(last) - begin);
        for (int copy = 1; copy < 10; ++copy)
            text.insert(begin, rows);
        if (const std::error_code error = platform::writeFile(assets / file, text))
            throw std::system_error(error, file);
    }
    return assets;
}

/// What depends on the number of events: reading them, and opening the places where they lie.
struct EventCosts {
    Best reading;
    Millis opening{};

    EventCosts(platform::Window& window, const fs::path& assets) {
        ShownGame game(window, assets);
        for (std::size_t place = 0; place < game.game().rules.data.locations.size(); ++place) {
            reading.add(timeOf([&] { loadGameData(game.game().assetReader()); }));
            Best best;
            for (int n = 0; n < 5; ++n) {
                game.prepare(place);
                best.add(timeOf([&] { game.open("scene_explore"); }));
                game.play(1s);
            }
            opening += best.time;
        }
    }
};

void tenfoldEvents(benchmark::State& state) {
    const auto window = openWindow();
    const EventCosts shipped(*window, DUSKHOLD_ASSETS), tenfold(*window, assetsWithTenfoldEvents());
    for (auto _ : state)
        state.SetIterationTime((tenfold.reading.time + tenfold.opening) / 1s);
    state.counters["shipped_reading_ms"] = shipped.reading.time.count();
    report(state, {{"times as long to read", tenfold.reading.time / shipped.reading.time, 10},
                   {"times as long to open every place", tenfold.opening / shipped.opening, 10}});
}

[[maybe_unused]] const bool registered = [] {
    for (const char* scene : everyScreen)
        benchmark::RegisterBenchmark(fmt::format("opening/{}", scene).c_str(), opening, scene)->Apply(once);
    return true;
}();
BENCHMARK(tenfoldEvents)->Apply(once);

} // namespace
} // namespace duskhold::bench
