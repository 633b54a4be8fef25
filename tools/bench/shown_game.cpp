/*
 * Runs the game on its virtual clock while drawing into a real window. The constructor plays up to
 * the title, passes a dialog and prepares a first survivor; after that a caller goes round
 * prepare(), open() and play(). What prepare() puts into the rules decides which place, fight or
 * ending the next screen shows, so it has to come before open().
 */
#include "bench/shown_game.h"

#include "bench/testbed.h"
#include "engine/engine.h"
#include "rules/rules.h"

namespace duskhold::bench {
namespace {

// Wraps round at the end: 9 in a table of 4 rows gives row 1. The table must not be empty.
const auto& nth(const auto& rows, std::size_t n) {
    return rows[n % rows.size()];
}

} // namespace

std::unique_ptr<platform::Window> openWindow() {
    // The testbed sets the display's variables, which must be there before the window is made.
    Testbed::instance();
    return std::make_unique<platform::Window>("Duskhold", Size{screenWidth, screenHeight});
}

ShownGame::ShownGame(platform::Window& window, const std::filesystem::path& assets, AudioOutput audio)
    : Driver({.documents = Testbed::instance().folder(),
              .assets = assets,
              .seed = 1,
              .audio = audio,
              .log = [](std::string_view) {}}),
      window_(window) {
    game().engine.pictures.prefetchesBackdrops = true;
    play(5s);
    // No survivor is made without a dialog, so its page is in memory by the time any screen opens with one.
    press("ButtonVisitUs");
    play(1s);
    press("Keep playing");
    play(1s);
    prepare(0);
}

void ShownGame::prepare(std::size_t n) {
    Rules& rules = game().rules;
    rules.sessionManager.instantiateSession();
    SessionRecord& session = game().session();
    session.slot = game().slot = 1;
    session.helpscreens = {true, true, true, true};
    session.survivor.avatar = "images/image_avatar_male1.jpg";
    session.survivor.skills = PerSkill::all(80);
    session.explosivesMinor = session.explosivesMajor = 5;

    // Sets the event named in each row's Found column, as if the survivor had come upon it.
    const auto findAll = [&](const auto& rows) {
        for (const auto& row : rows)
            session.events.set(row.Found, true);
    };
    findAll(rules.data.locations);
    findAll(rules.data.items);
    findAll(rules.data.trainingOpportunities);
    findAll(rules.data.homeImprovements);

    // Endings are numbered from 1: with 4 of them, n = 9 plays number 2.
    rules.play = {.exploreAreaID = nth(rules.data.locations, n).LocationID,
                  .gameEndingToPlay = static_cast<int>(n % rules.data.endings.size()) + 1};
    rules.handOff = {.combatStartType = CombatStartType::Template,
                     .combatStartValue = static_cast<double>(nth(rules.data.combatTemplates, n).TrackingID)};
}

void ShownGame::open(const std::string& scene) {
    game().engine.scenes().gotoScene(scene, {Transition::Effect::CrossFade, frameTime});
    waitForScene(scene);
    // Drawn but not presented, so that a caller timing this does not wait for the display as well.
    draw();
}

void ShownGame::play(Millis time) {
    wait(time);
    game().engine.audio.mix(time);
    heard();
    draw();
    window_.renderer().present();
}

void ShownGame::draw() {
    game().engine.draw(list_);
    window_.renderer().draw(list_);
}

} // namespace duskhold::bench
