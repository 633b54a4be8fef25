// Opens every screen that shows a full-screen picture at the window shapes that players have, and measures each such
// picture as it is drawn against its file: its shape, and whether it covers the screen (or, for a help picture,
// shows whole). With --shots it also keeps a screenshot of each. It exits with 1 when a picture is drawn out of shape.

#include "drive/driver.h"
#include "engine/engine.h"
#include "rules/exploration/places.h"
#include "rules/rules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

constexpr std::array windows{Size{1024, 768}, Size{1280, 800}, Size{1280, 720}, Size{2340, 1080}, Size{2560, 1080}};

/// What a screen is opened with: the n-th place, fight and ending, and whether its help pictures come up.
struct Visit {
    const char* scene;
    std::size_t n = 0;
    bool withHelp = false;
    bool opensPlace = false;      ///< On the map, the place's panel is opened.
    const char* choose = nullptr; ///< A row of the screen's list to choose.
};

constexpr std::array visits{
    Visit{"scene_splash"},
    Visit{"scene_play"},
    Visit{"scene_home"},
    Visit{"scene_home", 0, true},
    Visit{"scene_exploremap", 0, false, true},
    Visit{"scene_exploremap", 0, true},
    Visit{"scene_explore", 3},
    Visit{"scene_explore", 3, true},
    Visit{"scene_combat", 5},
    Visit{"scene_combat", 5, true},
    Visit{"scene_status", 0, false, false, "Firearms"},
    Visit{"scene_ending", 2},
};

/// A photograph as large as these fills the screen; sheets of frames are pictures of another kind.
bool isBackdrop(const std::string& file, Size pixels) {
    return fs::path(file).extension() == ".jpg" && pixels.width * pixels.height > 1.2e6;
}

void prepare(Driver& driver, const Visit& visit) {
    Rules& rules = driver.game().rules;
    rules.sessionManager.instantiateSession();
    SessionRecord& session = driver.game().session();
    session.slot = driver.game().slot = 1;
    session.helpscreens = {!visit.withHelp, !visit.withHelp, !visit.withHelp, !visit.withHelp};
    session.survivor.avatar = "images/image_avatar_male1.jpg";
    for (const auto& location : rules.data.locations)
        session.events.set(location.Found, true);
    for (const char* flag : {"canViewRest", "canViewExplore", "canViewTraining", "canViewGear", "canViewStatus"})
        session.events.set(flag, true);
    const auto& locations = rules.data.locations;
    const auto& fights = rules.data.combatTemplates;
    rules.play = {.exploreAreaID = locations[visit.n % locations.size()].LocationID,
                  .gameEndingToPlay = static_cast<int>(visit.n % rules.data.endings.size()) + 1};
    rules.handOff = {.combatStartType = CombatStartType::Template,
                     .combatStartValue = static_cast<double>(fights[visit.n % fights.size()].TrackingID)};
}

/// One line for every full-screen picture on the screen; false when one is out of shape or leaves the screen bare.
bool measure(Driver& driver, Size window, std::string_view what) {
    const Box screen = driver.game().engine.metrics.actualArea();
    bool fine = true;
    for (const Sighting& thing : driver.look().things) {
        if (thing.kind != Sighting::Kind::Image)
            continue;
        const auto pixels = driver.game().engine.pictures.sizeOf(thing.label);
        if (!pixels || !isBackdrop(thing.label, *pixels))
            continue;
        const double stretch = (thing.box.width / thing.box.height) / (pixels->width / pixels->height) - 1;
        const Box shown = thing.box.intersected(screen);
        const auto same = [](const Box& a, const Box& b) {
            return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.right() - b.right()) +
                       std::abs(a.bottom() - b.bottom()) <
                   0.01;
        };
        const bool covers = same(shown, screen);
        const bool whole = same(shown, thing.box);
        const bool inShape = std::abs(stretch) < 0.002;
        fine = fine && inShape && (covers || whole);
        fmt::print("{:>4}x{:<4}  {:<22} {:<42} {:>7.2f} %  {:<7} cropped {:>4.1f} % across, {:>4.1f} % down\n",
                   window.width, window.height, what, fs::path(thing.label).filename().string(), 100 * stretch,
                   covers  ? "covers"
                   : whole ? "whole"
                           : "LEAVES",
                   100 * (1 - shown.width / thing.box.width), 100 * (1 - shown.height / thing.box.height));
    }
    return fine;
}

} // namespace
} // namespace duskhold

int main(int argc, char** argv) try {
    using namespace duskhold;
    CLI::App command("Measures the full-screen pictures as they are drawn at every window shape.");
    fs::path assets = DUSKHOLD_ASSETS_DIR;
    std::optional<fs::path> shots;
    command.add_option("--assets", assets, "The pictures, sounds and data")->check(CLI::ExistingDirectory);
    command.add_option("--shots", shots, "A folder to keep a screenshot of every screen in");
    CLI11_PARSE(command, argc, argv);
    if (shots)
        fs::create_directories(*shots);

    bool fine = true;
    for (const Size window : windows) {
        const fs::path documents = fs::temp_directory_path() / fmt::format("duskhold-shapes-{}", ::getpid());
        fs::create_directories(documents);
        Driver driver({.documents = documents, .assets = assets, .size = window, .seed = 1, .log = [](auto) {}});
        driver.waitForScene("scene_splash");
        driver.wait(5s);
        for (const Visit& visit : visits) {
            prepare(driver, visit);
            driver.game().engine.scenes().gotoScene(visit.scene, {Transition::Effect::CrossFade, 1ms});
            driver.waitForScene(visit.scene);
            driver.wait(visit.withHelp ? 2s : 4s);
            if (visit.opensPlace) {
                for (const Location& location : driver.game().rules.data.locations)
                    if (const std::string& name = knownName(driver.game().session(), location); driver.sees(name)) {
                        driver.press(name);
                        break;
                    }
                driver.wait(4s);
            }
            if (const Sighting* row = visit.choose ? driver.look().findText(visit.choose) : nullptr) {
                driver.tap(row->box.center());
                driver.wait(1s);
            }
            if (!visit.withHelp && driver.sees("Survive")) { // The words that open a fight.
                driver.press("Survive");
                driver.wait(3s);
            }
            const std::string what = fmt::format("{}{}", visit.scene + 6, visit.withHelp ? "_help" : "");
            fine = measure(driver, window, what) && fine;
            if (shots)
                driver.shot(*shots / fmt::format("{}_{}x{}.png", what, window.width, window.height));
            for (int picture = 0; picture < 3 && visit.withHelp; ++picture) { // Out of the way of the next screen.
                driver.tap(screenCenter);
                driver.wait(1s);
            }
            if (driver.sees("Survive"))
                driver.press("Survive");
        }
        fs::remove_all(documents);
    }
    return fine ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "duskhold-shapes: " << error.what() << '\n';
    return EXIT_FAILURE;
}
