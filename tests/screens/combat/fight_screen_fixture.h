#pragma once

#include "rules/combat_hand_off.h"
#include "support/game_fixture.h"

namespace duskhold {

/// A game with the few monsters and scripted fights of data/. The area screen is an empty scene, so that a fight's end
/// can be seen as the fight left it.
class FightScreenTest : public GameFixture {
protected:
    /// The scripted fights. All but the last have one monster, in the middle of the field.
    enum Template {
        Dummy = 1,   ///< Within reach, still, harmless, and with 2000 health.
        FarDummy,    ///< Out of reach.
        Weakling,    ///< Within reach, with 20 health.
        Biter,       ///< Bites at once, for 10.
        Boss = 48,   ///< A Dummy with a roar, music and a backdrop.
        Crowd = 100, ///< Three Weaklings.
    };

    FightScreenTest() { useData("screens/combat/data"); }

    /// A survivor who has found every weapon and hardly ever misses.
    void launchArmed();

    void start(CombatStartType type, double value, double budget = 0);

    /// Starts the template's fight and answers its message.
    void fight(Template id);

    /// The middle of the nearest monster's picture.
    Point monster() const { return monsterBox().center(); }

    /// The frontmost monster's picture, in whichever of its takes it is drawn.
    Box monsterBox() const;
    void swipe(int moves = 10) { driver->drag(monster() - Point{60, 0}, monster() + Point{60, 0}, moves); }
    void throwAt(Point aim);

    bool heard(std::string_view partOfName);
    std::optional<CombatEndType> waitForEnd();
};

} // namespace duskhold
