/*
 * Lays out a grid of buttons and number fields at the bottom left of the screen, with one
 * on-screen keyboard shared by the fields. A fight button reads the texts of its row, checks them,
 * writes the numbers into the combat hand-off of the rules and then changes to the combat scene.
 * The scene change itself carries no data about the fight, so the hand-off has to be filled before
 * it.
 */
#include "screens/testers/combat_launcher.h"

#include "base/number.h"
#include "engine/engine.h"
#include "gui/widgets/button.h"
#include "rules/rules.h"
#include "screens/game.h"
#include "screens/testers/keyboard.h"
#include "shell/debugger.h"
#include "shell/scene_name.h"
#include "shell/transitions.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

// A fifth row needs a 5 here: with 4, cellBox would start row 4 only 8 above the bottom edge.
constexpr int rowCount = 4;
constexpr Size cell{140, 40};
constexpr double controlWidth = 130;
constexpr double fieldHeight = 25;

/// The button of a row is in column 0.
Box cellBox(const Metrics& metrics, int row, int column) {
    // Rows are measured from the bottom edge: row 3 starts 8 + 40 = 48 above it and row 0 starts 8
    // + 160 = 168 above it. Column 1 starts 5 + 140 = 145 from the left. A control is 10 narrower
    // than its cell, which leaves the gap between columns.
    const Box screen = metrics.actualArea();
    return {screen.x + 5 + column * cell.width, screen.bottom() - 8 - (rowCount - row) * cell.height, controlWidth,
            cell.height};
}

} // namespace

CombatLauncher::CombatLauncher(Engine& engine, Game& game)
    : Group(engine), game_(game),
      keyboard_(add<Keyboard>([&game](std::string_view character) { game.debugger.print(character); })) {
    game.rules.handOff.combatStartType = CombatStartType::Debug;
    game.rules.handOff.combatStartValue = 1;

    // Without fields, the launch sets only the start type and leaves the numbers in the hand-off
    // as they are.
    addFightRow(0, "Sandbox", CombatStartType::Debug, {});
    addFightRow(1, "ByTemplate", CombatStartType::Template, {{"TemplateID", 1, &CombatHandOff::combatStartValue}});
    addFightRow(
        2, "ByDifficulty", CombatStartType::Generated,
        {{"DifficultyValue", 7, &CombatHandOff::combatEndValue}, {"LevelCap", 1, &CombatHandOff::combatStartValue}});
    addButton(3, "TryEnding", [this] { game_.rules.changer.makeChange({"EndGame", 1}); });
    addField(3, 1);
    // The fields were added after the keyboard, so it is raised to lie over them when it slides
    // in.
    keyboard_->toFront();
}

void CombatLauncher::addFightRow(int row, std::string caption, CombatStartType type, std::vector<Field> fields) {
    int column = 0;
    // The text handles must be filled in before the lambda below copies the fields, because launch
    // reads through those copies.
    for (Field& field : fields)
        field.text = addField(row, ++column);
    addButton(row, std::move(caption), [this, type, fields] { launch(type, fields); });
}

void CombatLauncher::addButton(int row, std::string caption, std::function<void()> onRelease) {
    add<Button>(game_.gui, ButtonOptions{.name = caption,
                                         .caption = caption,
                                         .position = cellBox(engine().metrics, row, 0).topLeft(),
                                         .width = controlWidth,
                                         .scale = 1,
                                         .align = Align::Right,
                                         .onRelease = std::move(onRelease)});
}

Handle<Text> CombatLauncher::addField(int row, int column) {
    const Point middle = cellBox(engine().metrics, row, column).center();
    auto box = add<Rect>(Box{0, 0, controlWidth, fieldHeight}, Color{0.7, 0.7, 0.7}, 2);
    box->place(anchor::center, middle);
    box->stroke = {0.54, 0.54, 0.54};
    box->strokeWidth = 1;

    auto text = add<Text>("", TextStyle{fontAlt1, 16, black});
    text->moveTo(middle);
    keyboard_->registerInput(*box, text);
    return text;
}

void CombatLauncher::launch(CombatStartType type, const std::vector<Field>& fields) {
    auto typed = nlohmann::json::object();
    for (const Field& field : fields)
        typed[field.label] = field.text->text();
    game_.debugger.printTable(typed);

    bool errorFound = false;
    const auto refuse = [&](std::string_view fault, const Field& field) {
        game_.debugger.printAndPop(
            fmt::format("{} {}. Must be number from {}-n.", fault, field.label, field.advisedMinimum));
        errorFound = true;
    };
    const auto valueOf = [](const Field& field) { return parseNumber(field.text->text()); };

    game_.rules.handOff.combatStartType = type;
    // Reports only the first field without a number. The loop below passes over such fields, so
    // none is reported twice.
    if (const auto missing = std::ranges::find(fields, std::optional<double>(), valueOf); missing != fields.end())
        refuse("Missing", *missing);
    for (const Field& field : fields) {
        // A TemplateID of 0 gives "Invalid TemplateID. Must be number from 1-n." A DifficultyValue
        // of 3 is stored, although 7 is advised. Numbers are stored as they pass, so one refused
        // field does not hold back the others of its row.
        const auto value = valueOf(field);
        if (value && *value < 1)
            refuse("Invalid", field);
        else if (value)
            game_.rules.handOff.*field.target = *value;
    }
    // The data has no template that could not be fought, so a number it lacks would open a fight without monsters.
    const auto& templates = game_.rules.data.combatTemplates;
    // Looked up only if nothing was refused: otherwise combatStartValue could still be the number
    // of an earlier launch, and the message would name a template that was not typed.
    if (!errorFound && type == CombatStartType::Template &&
        std::ranges::find(templates, game_.rules.handOff.combatStartValue, &CombatTemplate::TrackingID) ==
            templates.end()) {
        game_.debugger.printAndPop(
            fmt::format("No template#{} in the data.", numberText(game_.rules.handOff.combatStartValue)));
        errorFound = true;
    }
    if (!errorFound)
        gotoScene(engine().scenes(), SceneName::Combat, game_.transitions.shortTransition);
}

} // namespace duskhold
