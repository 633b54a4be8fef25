/*
 * Builds two columns of buttons and ties each to an action on the fight it was given. The monster
 * buttons go through spawn, which turns a row into a catalogue entry, creates the monster and then
 * calls onSpawn; the other column changes the fight or the survivor, or calls back to the owner.
 * The callbacks are read when a button is pressed, so they can be set after construction but must
 * be set before a press.
 */
#include "screens/combat/sandbox_panel.h"

#include "base/random.h"
#include "combat/sandbox.h"
#include "gui/widgets/button.h"
#include "rules/data/records.h"
#include "rules/outlets.h"
#include "rules/session.h"
#include "shell/furniture/common.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr double columnWidth = 90;

struct Spawner {
    const char* name;
    const char* caption;
    // Counts from 1 and follows the catalogue, not the order of the buttons: Claw comes before
    // Soldier here but is row 10.
    std::size_t row;
};

constexpr std::array spawners{
    Spawner{"DebugSimple", "Simple", 1},    Spawner{"DebugFast", "Fast", 2},
    Spawner{"DebugFat", "Fat", 3},          Spawner{"DebugSpitter", "Spitter", 4},
    Spawner{"DebugDog", "Dog", 5},          Spawner{"DebugArmored", "Armored", 6},
    Spawner{"DebugClaw", "Claw", 10},       Spawner{"DebugSoldier", "Soldier", 7},
    Spawner{"DebugBear", "Bear", 8},        Spawner{"DebugTank", "Tank", 9},
    Spawner{"DebugQuillspark", "Wisp", 11},
};

} // namespace

SandboxPanel::SandboxPanel(Engine& engine, Gui& gui, Fight& fight, std::span<const Monster> catalogue)
    : Group(engine), fight_(fight), catalogue_(catalogue) {
    // Its x picks the column and its y is the next free height, which addButton moves to the
    // bottom of the button just made.
    Point next{columnWidth, 0};
    const auto addButton = [&](std::string widgetName, std::string caption, std::function<void()> action) {
        const auto button = add<Button>(gui, ButtonOptions{std::move(widgetName), std::move(caption), next, columnWidth,
                                                           1, Align::Right, std::move(action)});
        next.y = button->bounds().bottom();
    };

    addButton("DebugRandom", "Random", [this] { debugGenerateRandom(); });
    for (const Spawner& spawner : spawners)
        addButton(spawner.name, spawner.caption, [this, row = spawner.row] { spawn(row); });

    next = {0, 0};
    Survivor& survivor = fight.session.survivor;
    addButton("DebugShuffle", "Dance", [this] { randomizePositions(fight_); });
    addButton("DebugKillAll", "Reset", [this] { onReset(); });
    addButton("DebugSuperHeal", "HealSelf", [&survivor] { survivor.physicalHealth = 999; });
    // The action copies the skill, as the loop variable is gone by the time of a press, but refers
    // to the survivor, who must outlive the panel.
    for (const int skill : {25, 50, 75, 100})
        addButton(fmt::format("DebugSetExplosives{}", skill), fmt::format("Exp = {}", skill),
                  [&survivor, skill] { survivor.skills[Skill::Explosives] = skill; });
    addButton("DebugCleanAoE", "Clean AoE", [this] { onCleanDrawings(); });

    // Under the back button, which is the way out.
    align(anchor::topRight, {fight.arena.visible.right(), fight.arena.visible.y + 3 + backButtonHeight + 7});
}

void SandboxPanel::spawn(std::size_t row) {
    // Row 0 must not be passed, as row - 1 would wrap round. With 11 entries, row 11 takes index
    // 10 and row 12 is reported instead.
    if (row > catalogue_.size())
        return fight_.diagnostics.printAndPop("createMonsters: !!!ERROR!!!: Missing .monster key in this array!");
    createMonsters(fight_, std::array{SpawnOrder{&catalogue_[row - 1]}});
    onSpawn();
}

void SandboxPanel::debugGenerateRandom() {
    // Tested first because an empty catalogue has no row to draw.
    if (catalogue_.empty())
        fight_.diagnostics.printAndPop("debugGenerateRandom: !!!ERROR!!!: There are zero monsters in Monster.XML!");
    else
        spawn(fight_.random.between(1, static_cast<int>(catalogue_.size())));
}

} // namespace duskhold
