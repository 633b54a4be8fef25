/*
 * Drives a game built from fuzzed data through as much code as it can, looking for crashes and
 * broken promises, not for right answers. Rehearsal first plays the rules on a copy of the
 * session, without screens. exercise() then walks through the screens, hands the rehearsed session
 * to the game for its ending, and checks that it can be saved and loaded.
 */
#include "fuzz/exercise.h"

#include "base/random.h"
#include "combat/encounter_builder.h"
#include "combat/engine_step.h"
#include "combat/explosives.h"
#include "combat/player_attacks.h"
#include "fuzz/fuzz.h"
#include "fuzz/small_game.h"
#include "rules/ending/score.h"
#include "rules/exploration/encounter_engine.h"
#include "rules/generator/session_builder.h"
#include "rules/report.h"
#include "rules/rules.h"
#include "shell/storage/save_slots.h"
#include "support/recording_outlets.h"

namespace duskhold {
namespace {

/// The rules alone, which is hundreds of times quicker than reaching them through the screens.
struct Rehearsal {
    // session refers to the record inside these rules, so this assignment copies the game's
    // session and the rehearsal leaves the original as it was.
    explicit Rehearsal(const Game& game) : rules(game.rules.data, random, outlets) { session = game.session(); }

    void fightItOut() {
        Fight fight{session, random, outlets, {{0, 0, screenWidth, screenHeight}, screenHeight}};
        createMonsters(fight,
                       EncounterBuilder(rules.data, fight.arena, random, outlets).plan(rules.handOff).listOfMonsters);
        // Runs on counted time without waiting. The limit of 20 s ends fights that neither side
        // can win, which odd data can easily bring about.
        for (Millis now = 0ms; now < 20s && !tickEngine(fight, now).end; now += engineStepTime) {
            CombatMonster& target = *random.pick(fight.monsterGroups);
            selectTarget(fight, target, random.between(0, 1) ? TargetType::Melee : TargetType::Ranged);
            // About one step in ten throws something; doItemToss may also come back empty, and
            // then nothing explodes.
            if (const auto toss = random.between(0, 9) ? std::nullopt : doItemToss(fight, target.position, now))
                performExplosivesAttack(fight, toss->explosive, toss->landing);
            doAttack(fight, now);
            target.endShake();
        }
        rules.handOff.combatEndType = endCombat(fight, rules.changer);
    }

    void resolve(Choice choice) {
        // The answer is dropped: the check is run for its own sake, and the choice is resolved
        // whatever it says.
        rules.checker.passesViewConditions(choice.record().ConditionToView);
        // An event can lead into a fight, and resuming after it into another, so this goes on
        // until the hand-off no longer asks for one.
        for (encounters.runAutoEvent(choice); rules.handOff.inCombat; encounters.resume())
            fightItOut();
    }

    void run() {
        // The session carries over from one event to the next, so later ones meet whatever state
        // the earlier ones left.
        for (const Event& event : rules.data.events) {
            resolve({&event});
            for (const EventOption* option : encounters.offerOptions(event))
                resolve({&event, option});
        }
        for (const TrainingOpportunity& training : rules.data.trainingOpportunities)
            rules.changer.attemptChanges(training.ChangeOnSuccess, FailOnValidation::Any);
        for (const HomeImprovement& improvement : rules.data.homeImprovements)
            rules.changer.attemptChanges(improvement.ChangeOnSuccess, FailOnValidation::None);
        rules.dayChecker.checkDay(session.daysPlayed);
        buildEndingStatistics(session, 2, "Away");
        generateTestReport(session, {}, outlets);
    }

    // A fixed seed, so the same input takes the same course again. The generator and the outlets
    // stand before the rules, which are constructed with them.
    Random random{1};
    RecordingOutlets outlets;
    Rules rules;
    SessionRecord& session = *rules.sessionManager.session;
    EncounterEngine encounters{rules, [] {}};
};

} // namespace

void exercise(SmallGame& small) {
    Game& game = small.game();
    Rehearsal rehearsal(game);
    rehearsal.run();
    const Log quiet = small.options.log;
    // Takes whatever it is given and reports success, so the builder runs to its end without
    // writing anything.
    const auto discard = [](const auto&, auto) { return true; };
    SessionBuilder{.read = game.assetReader(), .write = discard, .print = quiet, .printAndPop = quiet}
        .createSessionList(rehearsal.random);

    game.session().helpscreens = {true, true, true, true};
    for (const char* scene : {"scene_home", "scene_rest", "scene_train", "scene_supplies", "scene_status",
                              "scene_exploremap", "scene_explore"})
        small.enter(scene);
    game.rules.changer.makeChange({"ByTemplate", 1});
    small.play(20);

    // Brings what the rehearsal piled up to the ending screen, which would otherwise see just the
    // few steps played above.
    game.rules.sessionManager.session = rehearsal.session;
    game.rules.changer.makeChange({"EndGame", 1});
    small.enter("scene_ending");

    game.saveSlots.save(rehearsal.session);
    // The one result that is checked here; the steps before it fail by crashing or throwing.
    require(game.saveSlots.load(rehearsal.session.slot).has_value(), "what the game saves, it can load");
}

} // namespace duskhold
