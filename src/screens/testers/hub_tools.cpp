/*
 * Adds a report button at the top right of the hub, a grid of four tool buttons at the bottom
 * right and the combat launcher. The four come from a constant table of name, caption and
 * function, and one loop places them and connects each to its function. The handlers hold the game
 * by reference, so it has to outlive the view.
 */
#include "screens/testers/hub_tools.h"

#include "engine/engine.h"
#include "gui/widgets/button.h"
#include "platform/files.h"
#include "platform/system_info.h"
#include "rules/generator/session_builder.h"
#include "rules/report.h"
#include "rules/rules.h"
#include "screens/game.h"
#include "screens/testers/combat_launcher.h"
#include "shell/debugger.h"
#include "shell/furniture/common.h"
#include "shell/links.h"
#include "shell/settings.h"
#include "shell/storage/loadsave.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

// Turns the result round: writeFile gives a value that counts as true on failure, while the
// callers here and the session builder are handed true for success.
bool writeText(const std::filesystem::path& file, std::string_view text) {
    return !platform::writeFile(file, text);
}

void mailCharacterReport(Game& game) {
    // The memory figure is divided as a double, so fractions are kept: 2,097,152 becomes 2048 and
    // 1,536 becomes 1.5.
    const ReportEnvironment environment{.dateAndTime = platform::dateAndTimeText(),
                                        .version = std::string(version),
                                        .heapKilobytes = static_cast<double>(platform::memoryInUse()) / 1024,
                                        .textureBytes = game.engine.pictures.textureBytes()};
    game.links.sendMailToQuillspark("Duskhold: Character report!",
                                    generateTestReport(game.session(), environment, game.rules.diagnostics));
}

void listCompletedEvents(Game& game) {
    // The outcome is only printed; a failed write changes nothing else.
    const bool written =
        writeText(game.loadsave.documents() / completedEventsFile, outputCompletedEvents(game.session()));
    game.debugger.print(fmt::format("{} {}", written ? "Wrote" : "Could not write", completedEventsFile));
}

void buildSession(Game& game) {
    // DEVMODE is a setting of its own. Opening the console sets isDebug and isTesting but not this
    // one, so it does not make the generator available.
    if (!game.settings.DEVMODE)
        return game.debugger.printAndPop(
            "BuildSession: !ERROR!: The session generator is only there when the game starts in debug mode.");
    const SessionBuilder sessionBuilder{.read = game.assetReader(),
                                        .folder = game.loadsave.documents(),
                                        .write = writeText,
                                        .print = std::bind_front(&Debugger::print, &game.debugger),
                                        .printAndPop = std::bind_front(&Debugger::printAndPop, &game.debugger)};
    sessionBuilder.createSessionList(game.random);
}

struct Tool {
    const char* name;
    const char* caption;
    // A plain pointer, so the lambdas in the table cannot capture and get the game as their
    // argument.
    void (*run)(Game&);
};

// The outer index is the row on the screen, the inner one the column. The name of a preset button
// is one stage ahead of its preset: ButtonMidGame finishes the early game, ButtonEndGame the mid
// game.
constexpr Tool tools[2][2]{
    {{"ButtonMidGame", "Finish early game", [](Game& game) { game.rules.presets.setEarlyGame(); }},
     {"ButtonEndGame", "Finish mid game", [](Game& game) { game.rules.presets.setMidGame(); }}},
    {{"DebugSessionViewer", "ListCompletedEvents", listCompletedEvents},
     {"DebugSessionBuilder", "BuildSession", buildSession}},
};

} // namespace

void addTestersTools(Game& game, Group& view) {
    const Box screen = game.engine.metrics.actualArea();
    view.add<ImageWidget>(game.gui,
                          ImageWidgetOptions{.name = "ReportButton",
                                             .file = imagePath("image_icon_checklist2.png"),
                                             .box = {screen.right() - 2.7 * backButtonWidth, screen.y + 15, 50, 50},
                                             .onRelease = [&game] { mailCharacterReport(game); }});

    constexpr double achievementsIconRoom = 135;
    constexpr Size cell{170, 36};
    // The top left of the grid, worked back from its far corner: x is 135 + 2 * 170 = 475 from the
    // right edge and y is 8 + 2 * 36 = 80 from the bottom. The second row then starts 44 above the
    // bottom and ends 8 above it.
    Point corner{screen.right() - achievementsIconRoom - 2 * cell.width, screen.bottom() - 8 - 2 * cell.height};
    for (const auto& row : tools) {
        Point position = corner;
        // Has to be a reference into the table: the handler keeps the address of the tool, and a
        // loop copy would be gone by the time the button is pressed.
        for (const Tool& tool : row) {
            view.add<Button>(game.gui, ButtonOptions{.name = tool.name,
                                                     .caption = tool.caption,
                                                     .position = position,
                                                     .width = cell.width,
                                                     .scale = 0.9,
                                                     .onRelease = [&game, &tool] { tool.run(game); }});
            position.x += cell.width;
        }
        corner.y += cell.height;
    }

    view.add<CombatLauncher>(game);
}

} // namespace duskhold
