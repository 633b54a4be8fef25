// Opens every scripted fight on a few window shapes and tells, of the moment it starts, which health bars cover one
// another, lie under the weapon bar or leave the screen. It can also follow the monsters as they walk in, and write
// where their feet went on the fight's ground, for art/floor to hold against the backdrop.

#include "drive/driver.h"
#include "engine/engine.h"
#include "rules/rules.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace duskhold {
namespace {

namespace fs = std::filesystem;
using Kind = Sighting::Kind;

/// Two bars that touch by less than this are apart: it is the width of the bar's frame.
constexpr double slack = 2;
// At this step a walk is at most 400 looks long, and 30 unchanged looks in a row end it.
constexpr Millis walkStep = 100ms;
constexpr Millis longestWalk = 40s;
/// A fight whose monsters have all stood still this long has brought them as near as they come.
constexpr Millis standing = 3s;

// A monster as it is drawn: its picture, whose lower edge stands for the feet, and its health bar.
struct Figure {
    Box sheet;
    Box bar;
};

/// What the fight shows of its monsters and its controls.
struct Field {
    Box visible;
    std::optional<Sighting> ground;
    std::vector<Figure> figures; ///< In order of spawning.
    std::vector<Box> buttons;
};

// Sorts what is on the screen into ground, weapon buttons and monsters. It relies on the order of
// the things seen: the picture that comes last before a health bar is taken for that bar's
// monster.
Field fieldOf(const Sight& sight, Box visible) {
    Field field{.visible = visible};
    std::map<int, Figure> figures;
    const Sighting* lastImage = nullptr;
    for (const Sighting& thing : sight.things) {
        // Only the first picture that matches becomes the ground; later ones are left alone.
        if (thing.kind == Kind::Image && !field.ground &&
            (thing.label.find("image_fight_") != std::string::npos ||
             thing.label.find("image_background_combat") != std::string::npos))
            field.ground = thing;
        if (thing.kind == Kind::Widget && thing.label.ends_with("Switcher"))
            field.buttons.push_back(thing.box);
        // The prefix is 12 characters long, so "EnemyHealth#10" gives 10. A bar with no picture
        // before it is passed over.
        if (thing.kind == Kind::Widget && thing.label.starts_with("EnemyHealth#") && lastImage)
            figures[std::stoi(thing.label.substr(12))] = {lastImage->box, thing.box};
        if (thing.kind == Kind::Image)
            lastImage = &thing;
    }
    // The map sorts by number, so monster 10 follows 9, where sorting by name would put it before
    // 2.
    for (const auto& [id, figure] : figures)
        field.figures.push_back(figure);
    return field;
}

// The shared part must exceed the slack both ways: 30 by 1.5 does not count, 30 by 3 does.
bool touch(const Box& a, const Box& b) {
    const Box both = a.intersected(b);
    return both.width > slack && both.height > slack;
}

// What is wrong with a fight's start. One monster can appear in several of the lists.
struct Crowding {
    std::vector<std::pair<int, int>> overlaps; ///< Bars by their monster's number, from 1.
    std::vector<int> underButtons;
    std::vector<int> offScreen; ///< Wholly or partly.
    int monsters = 0;

    bool clear() const { return overlaps.empty() && underButtons.empty() && offScreen.empty(); }
};

// Monsters are numbered here by their place in the field, from 1, and not by the number in their
// widget's name. `monsters` is how many the fight should have, which can be more than are seen.
Crowding crowdingOf(const Field& field, int monsters) {
    Crowding crowding{.monsters = monsters};
    const auto& figures = field.figures;
    for (std::size_t a = 0; a < figures.size(); ++a) {
        // Starting after `a` gives each pair once, with the smaller number first.
        for (std::size_t b = a + 1; b < figures.size(); ++b)
            if (touch(figures[a].bar, figures[b].bar))
                crowding.overlaps.emplace_back(a + 1, b + 1);
        if (std::ranges::any_of(field.buttons, [&](const Box& button) { return touch(figures[a].bar, button); }))
            crowding.underButtons.push_back(static_cast<int>(a) + 1);
        // A bar 100 wide with 97 of it in view is off the screen, as 97 is less than 98; with 98
        // in view it is not.
        if (figures[a].bar.intersected(field.visible).width < figures[a].bar.width - slack ||
            figures[a].bar.bottom() > field.visible.bottom() + slack)
            crowding.offScreen.push_back(static_cast<int>(a) + 1);
    }
    // Monsters that show no bar count as off the screen: with 3 seen out of 5, numbers 4 and 5 are
    // added.
    for (int missing = static_cast<int>(figures.size()) + 1; missing <= monsters; ++missing)
        crowding.offScreen.push_back(missing);
    return crowding;
}

/// A game with a strong survivor, ready to be sent into any fight.
class Arena : public Driver {
public:
    Arena(const fs::path& documents, const fs::path& assets, Size size)
        : Driver({.documents = documents, .assets = assets, .size = size, .seed = 1, .log = [](std::string_view) {}}) {
        waitForScene("scene_splash");
        wait(5s);
    }

    // Starts the fight with a new session and returns the field as it stands before begin(), which
    // is the moment that the crowding is judged by. Each call replaces the session of the fight
    // before.
    Field open(const CombatTemplate& fight) {
        Rules& rules = game().rules;
        rules.sessionManager.instantiateSession();
        SessionRecord& session = game().session();
        session.slot = game().slot = 1;
        session.helpscreens = {true, true, true, true};
        // Health and its maximum get the same value, so the survivor starts unhurt.
        session.survivor.maxes.maxPhysicalLevel = session.survivor.physicalHealth = 1e6;
        // This tells the combat scene which fight to build, so it is set before the scene is asked
        // for.
        rules.handOff = {.combatStartType = CombatStartType::Template,
                         .combatStartValue = static_cast<double>(fight.TrackingID)};
        auto& scenes = game().engine.scenes();
        scenes.gotoScene("scene_combat", {Transition::Effect::CrossFade, 1ms});
        waitForScene("scene_combat");
        return fieldOf(look(), game().engine.metrics.actualArea());
    }

    /// Closes the fight's opening text, which sets the monsters going.
    void begin() {
        if (const Sighting* popup = look().find("TemplateMessageButton1"))
            tap(popup->box.center());
    }

    /// Lets the monsters come, and gives each one's feet as they go, in shares of the fight's ground.
    nlohmann::json walk(const Sighting& ground) {
        // The walk cannot start while the opening text is up.
        begin();
        std::map<std::size_t, nlohmann::json> paths;
        std::vector<Point> last;
        Millis still{};
        // Ends when nothing has moved for 3 s, or after 40 s for monsters that never settle. A
        // fight that shows no monsters also ends after 3 s, with no paths, because an empty list
        // equals the empty one before it.
        for (Millis walked{}; walked < longestWalk && still < standing; walked += walkStep) {
            wait(walkStep);
            const Field field = fieldOf(look(), game().engine.metrics.actualArea());
            std::vector<Point> feet;
            for (std::size_t n = 0; n < field.figures.size(); ++n) {
                const Box& sheet = field.figures[n].sheet;
                feet.push_back({sheet.center().x, sheet.bottom()});
                // Each look adds the foot's place across and down the ground, then the picture's
                // width. On a ground that begins at 100 and is 1000 wide, a foot at 600 is 0.5.
                // Shares make window shapes comparable where pixels would not.
                paths[n].push_back({(feet.back().x - ground.box.x) / ground.box.width,
                                    (feet.back().y - ground.box.y) / ground.box.height,
                                    sheet.width / ground.box.width});
            }
            // One monster that moves, or one more that appears, starts the count again from zero.
            still = feet == last ? still + walkStep : Millis{};
            last = std::move(feet);
        }
        // An array even when there are no paths. The map's order keeps the first path that of the
        // first monster.
        nlohmann::json all = nlohmann::json::array();
        for (auto& [n, path] : paths)
            all.push_back(std::move(path));
        return all;
    }
};

std::string named(const std::vector<int>& monsters) {
    return fmt::format("{}", fmt::join(monsters, ","));
}

// Takes every window shape in turn with a game of its own, and every fight within it. Each fight
// is judged first, then drawn, then walked, since the later steps change what the earlier ones
// look at.
int run(int argc, char** argv) {
    fs::path assets = DUSKHOLD_ASSETS_DIR;
    std::vector<std::string> shapes{"1280x720", "1024x768"};
    fs::path pathsFile;
    fs::path shots;
    bool everyFight = false;
    CLI::App command("Tells which scripted fights start with health bars that cover each other or the weapon bar.");
    command.add_option("--assets", assets, "The pictures, sounds and data")->check(CLI::ExistingDirectory);
    command.add_option("--size", shapes, "Window shapes, as WIDTHxHEIGHT")->expected(1, 10);
    command.add_option("--paths", pathsFile, "Also follow the monsters in, and write their feet's paths here");
    command.add_option("--shots", shots, "Also draw each fight's start into this folder");
    command.add_flag("--all", everyFight, "List every fight, not only the crowded ones");
    CLI11_PARSE(command, argc, argv);

    // The process number keeps two runs at the same time out of each other's documents.
    const fs::path documents = fs::temp_directory_path() / fmt::format("duskhold-crowds-{}", ::getpid());
    fs::create_directories(documents);
    nlohmann::json paths = nlohmann::json::array();
    for (const std::string& shape : shapes) {
        // In "1280x720" the x is at 4, which leaves "1280" before it and "720" after. Text that is
        // no number throws, and main() reports it.
        const auto x = shape.find('x');
        Arena arena(documents, assets, {std::stod(shape.substr(0, x)), std::stod(shape.substr(x + 1))});
        int overlapping = 0, underButtons = 0, offScreen = 0;
        const auto& fights = arena.game().rules.data.combatTemplates;
        for (const CombatTemplate& fight : fights) {
            const Field field = arena.open(fight);
            const Crowding crowding = crowdingOf(field, static_cast<int>(fight.CombatTemplateHasMonster.size()));
            // Adds one for a fight, however many of its bars overlap. The same fight can count in
            // all three sums, so they need not add up to the number of crowded fights.
            overlapping += !crowding.overlaps.empty();
            underButtons += !crowding.underButtons.empty();
            offScreen += !crowding.offScreen.empty();
            if (everyFight || !crowding.clear()) {
                std::vector<std::string> pairs;
                for (const auto& [a, b] : crowding.overlaps)
                    pairs.push_back(fmt::format("{}+{}", a, b));
                fmt::print("{} fight {:2} {:28} overlap [{}] under buttons [{}] off screen [{}]\n", shape,
                           fight.TrackingID, fight.CombatTitle, fmt::join(pairs, " "), named(crowding.underButtons),
                           named(crowding.offScreen));
            }
            if (!shots.empty()) {
                fs::create_directories(shots);
                arena.begin();
                arena.shot(shots / fmt::format("{}-{}.png", fight.TrackingID, shape));
            }
            // Without a ground there is nothing to take shares of, so such a fight is left out of
            // the file.
            if (!pathsFile.empty() && field.ground)
                paths.push_back(
                    {{"fight", fight.TrackingID},
                     {"size", shape},
                     {"ground", field.ground->label},
                     {"box",
                      {field.ground->box.x, field.ground->box.y, field.ground->box.width, field.ground->box.height}},
                     {"paths", arena.walk(*field.ground)}});
        }
        fmt::print("{}: of {} fights, {} start with bars that overlap, {} with a bar under a button, {} with a bar "
                   "off the screen\n",
                   shape, fights.size(), overlapping, underButtons, offScreen);
    }
    // The last game went out of scope with the loop, so none is using the folder any more.
    fs::remove_all(documents);
    // Written once, after all shapes, so a run that throws earlier leaves no half-written paths.
    if (!pathsFile.empty())
        std::ofstream(pathsFile) << paths.dump(1) << '\n';
    return EXIT_SUCCESS;
}

} // namespace
} // namespace duskhold

// Whatever standard exception ends the run becomes one line on standard error and a failing exit
// code.
int main(int argc, char** argv) try { return duskhold::run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "duskhold-crowds: {}\n", error.what());
    return EXIT_FAILURE;
}
