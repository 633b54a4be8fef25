/*
 * Runs encounters through the engine and checks in what order their conditions and changes take
 * effect, above all when a fight interrupts them. A walk that meets a fight returns no outcome and
 * sets handOff.inCombat; the test then plays the fight's part by storing combatEndType, and
 * resume() carries on. Steps, fights and failures all leave entries in the one list of sounds,
 * which is compared as a single line of text.
 */
#include "rules/exploration/encounter_engine.h"

#include "rules/rules_fixture.h"

namespace duskhold {
namespace {

using enum CombatEndType;

const ConditionRecord fightCondition{"PassesCombat", "ByTemplate", "1"};
const ConditionRecord impossible{"HasMinimum", "daysLeft", "999"};
const ChangeRecord fightChange{"ByTemplate", "1"};

// Steps that leave a trace among the sounds, so that the order of a whole walk can be read off.
ConditionRecord tested(const char* trace) {
    return {"PlaySound", "sound", trace};
}

ChangeRecord applied(const char* trace) {
    return {"PlaySound", trace};
}

// The engine refers to the rules in the base, which is built first, and its failure callback
// captures this. An instance therefore has to stay where it was constructed.
struct EngineInPlay : RulesInPlay {
    explicit EngineInPlay(GameData data = oneFight()) : RulesInPlay(std::move(data)) {}

    EncounterEngine engine{rules, [this] { outlets.sounds.push_back("sounds/fail"); }};
};

TEST(EncounterEngine, GoesOnAfterAFightFromTheStepThatStartedIt) {
    const Encounter inCondition{.ConditionToSucceed = {tested("a"), fightCondition, tested("b")},
                                .ChangeOnSuccess = {applied("won")},
                                .ChangeOnFailure = {applied("c"), applied("d")}};
    const Encounter inSuccess{.ConditionToSucceed = {tested("a")},
                              .ChangeOnSuccess = {applied("b"), fightChange, applied("c")}};
    const Encounter inFailure{.ConditionToSucceed = {tested("a"), impossible, tested("never")},
                              .ChangeOnFailure = {applied("b"), fightChange, applied("c")}};
    // The two fights are equal in value, so resuming must go by position; a search by content
    // would find the first one again and apply "a" twice.
    const Encounter twoAlike{.ChangeOnSuccess = {fightChange, applied("a"), fightChange, applied("b")}};
    const Encounter inBoth{.ConditionToSucceed = {fightCondition, impossible},
                           .ChangeOnFailure = {fightChange, applied("a")}};
    // A lost fight means different things by place. In a condition it fails the event, so "b" is
    // skipped and the failure changes run. Among the changes it only drops the steps behind it:
    // inSuccess loses "c" but still counts as succeeded. In inBoth the won fight is followed by an
    // impossible condition, whose failure leads to the second fight.
    const struct {
        const Encounter& record;
        std::vector<CombatEndType> fights;
        std::string trace;
        bool succeeded;
        std::string firstNotice;
    } cases[]{
        {inCondition, {Win}, "a FIGHT b won ", true, "Combat check PASSED"},
        {inCondition, {Lose}, "a FIGHT fail c d ", false, "Combat check FAILED"},
        {inSuccess, {Win}, "a b FIGHT c ", true},
        {inSuccess, {Lose}, "a b FIGHT ", true},
        {inFailure, {Win}, "a fail b FIGHT fail c ", false, "Minimum days left check FAILED"},
        {inFailure, {Lose}, "a fail b FIGHT fail ", false, "Minimum days left check FAILED"},
        {twoAlike, {Win, Win}, "FIGHT a FIGHT b ", true},
        {inBoth, {Win, Lose}, "FIGHT fail FIGHT fail ", false, "Combat check PASSED"},
    };
    for (const auto& [record, fights, trace, succeeded, firstNotice] : cases) {
        SCOPED_TRACE(trace);
        EngineInPlay game;
        Event event{record};
        event.SEView = "viewed1";

        auto outcome = game.engine.runAutoEvent({&event});
        for (const CombatEndType end : fights) {
            // Checked before each fight is ended, so that a walk which stopped too early or ran on
            // is caught here and resume() is not called without a fight.
            ASSERT_TRUE(!outcome && game.rules.handOff.inCombat);
            EXPECT_FALSE(game.session().events.isSet("viewed1"));
            game.outlets.sounds.push_back("sounds/FIGHT");
            // Stands for a skill point earned during the fight. It must turn up in the final
            // outcome's icons, one for each fight, even though the walk was suspended at the time.
            game.rules.changer.makeChange({"melee", 1});
            game.rules.handOff.combatEndType = end;
            outcome = game.engine.resume();
        }

        ASSERT_TRUE(outcome && !game.rules.handOff.inCombat);
        std::string walked;
        // Cuts off the folder, so "sounds/FIGHT" becomes "FIGHT". A name without a slash stays
        // whole, since npos + 1 wraps round to 0.
        for (const std::string& sound : game.outlets.sounds)
            walked += sound.substr(sound.find('/') + 1) + " ";
        EXPECT_EQ(walked, trace);
        EXPECT_EQ(outcome->succeeded, succeeded);
        EXPECT_EQ(outcome->icons.size(), fights.size()) << "the skill points of each fight are among the event's icons";
        EXPECT_EQ(game.outlets.notices.empty() ? "" : game.outlets.notices.front().text, firstNotice);
        EXPECT_TRUE(game.session().events.holds("viewed1", true));
    }
}

// Options 1 and 3 drop out, one for its other EID and one for a condition that cannot hold. The
// remaining numbers, 30 and 28, run downwards, so sorting by them would fail. The matcher compares
// addresses: the engine must return pointers into the rules' own data.
TEST(EncounterEngine, OffersTheVisibleOptionsOfItsOwnEventInFileOrder) {
    EngineInPlay game(
        {.eventOptions = {
             {{.EID = 1}, 30}, {{.EID = 2}, 31}, {{.EID = 1, .ConditionToView = {impossible}}, 32}, {{.EID = 1}, 28}}});
    Event event{{.EID = 1}};
    event.SEView = "viewed1";

    const auto& options = game.rules.data.eventOptions;
    EXPECT_THAT(game.engine.offerOptions(event), ElementsAre(&options[0], &options[3]));
    EXPECT_TRUE(game.session().events.holds("viewed1", true));
}

} // namespace
} // namespace duskhold
