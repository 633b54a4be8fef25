#pragma once

#include "engine/display/group.h"
#include "rules/combat_hand_off.h"

namespace duskhold {

class Keyboard;
class Text;
struct Game;

/// The testers' corner of the hub that starts a fight or an ending at once, without an event.
class CombatLauncher : public Group {
public:
    CombatLauncher(Engine& engine, Game& game);

private:
    /// A number that a kind of fight needs.
    struct Field {
        std::string_view label;
        int advisedMinimum; ///< For the error message; anything from 1 up is taken.
        double CombatHandOff::*target;
        Handle<Text> text;
    };

    void addFightRow(int row, std::string caption, CombatStartType type, std::vector<Field> fields);
    void addButton(int row, std::string caption, std::function<void()> onRelease);
    Handle<Text> addField(int row, int column);
    void launch(CombatStartType type, const std::vector<Field>& fields);

    Game& game_;
    Handle<Keyboard> keyboard_;
};

} // namespace duskhold
