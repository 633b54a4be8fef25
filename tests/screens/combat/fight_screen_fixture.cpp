/*
 * Prepares the survivor and the hand-off from which the combat screen starts, and finds things on
 * that screen for the tests. A test arms the survivor first, then starts a fight, and finally
 * waits for the empty scene that stands in for the area screen.
 */
#include "fight_screen_fixture.h"

#include "combat/looks.h"
#include "engine/engine.h"
#include "rules/rules.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr auto monsterPicture = "image_monster_simple.png";

} // namespace

void FightScreenTest::launchArmed() {
    SessionRecord& survivor = newSurvivor();
    survivor.survivor.skills = PerSkill::all(100);
    survivor.supplies = 100;
    survivor.explosivesMinor = survivor.explosivesMajor = 5;
    for (const char* weapon : {"Hammer", "BaseballBat", "Katana", "Pistol", "Shotgun", "AssaultRifle", "C4", "TNT"})
        survivor.events.set(fmt::format("found{}", weapon), true);
    game().engine.scenes().add("scene_explore", [](Handle<Group>) { return std::make_unique<Scene>(); });
}

void FightScreenTest::start(CombatStartType type, double value, double budget) {
    // A test may start several fights, so scenes left hidden by the last one are cleared first.
    game().engine.scenes().removeHidden();
    // Filled in before the scene is entered, which takes its fight from here.
    game().rules.handOff = {true, type, value, budget};
    enter("scene_combat");
}

void FightScreenTest::fight(Template id) {
    start(CombatStartType::Template, id);
    driver->press("Survive");
}

Box FightScreenTest::monsterBox() const {
    const Sight sight = driver->look();
    // The frontmost first. Reverse iterators rather than a reversed view, which Clang 14 cannot use here.
    for (auto thing = sight.things.rbegin(); thing != sight.things.rend(); ++thing)
        for (int take = 1; take <= takesOf(monsterPicture); ++take)
            if (thing->kind == Sighting::Kind::Image && thing->label.ends_with("/" + takeFile(monsterPicture, take)))
                return thing->box;
    // Aiming at a monster that has fallen fails the test here, not somewhere later with an empty
    // box.
    throw std::runtime_error("no monster in sight");
}

void FightScreenTest::throwAt(Point aim) {
    // The drag begins on the explosive's button in the bar.
    driver->drag({1205, 645}, aim);
}

bool FightScreenTest::heard(std::string_view partOfName) {
    // The driver hands out only the sounds since it was last asked, so each call uses them up,
    // matching or not.
    return std::ranges::any_of(driver->heard(), [&](const auto& file) { return file.find(partOfName) != file.npos; });
}

std::optional<CombatEndType> FightScreenTest::waitForEnd() {
    driver->waitForScene("scene_explore");
    return game().rules.handOff.combatEndType;
}

} // namespace duskhold
