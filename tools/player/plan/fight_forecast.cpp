#include "player/plan/fight_forecast.h"

#include "base/number.h"
#include "base/random.h"
#include "base/text.h"
#include "combat/encounter_builder.h"
#include "combat/engine_step.h"
#include "combat/player_attacks.h"
#include "player/plan/tactics.h"
#include "rules/fight_request.h"

#include <utility>

namespace duskhold::player {
namespace {

constexpr int rehearsals = 2;

/// More than any survivor has, so that a hopeless fight shows how hopeless it is.
constexpr double standInHealth = 500;

FightPlan planOf(EncounterBuilder& builder, const std::string& kind, const std::string& value, int locationID) {
    if (kind == "ByTemplate")
        return builder.startTemplateCombat(parseNumber(value).value());
    const std::vector<std::string> parts = split(value, "|");
    // The second part is tried as a difficulty for this place first, and read as a plain number
    // only when that gives no budget. at(1) throws if there is no second part, which keeps the
    // indexing below in range.
    const std::optional<double> budget = determineDifficulty(parts.at(1), locationID);
    return builder.startGeneratedCombat(parseNumber(parts[0]).value(),
                                        budget ? *budget : parseNumber(parts[1]).value());
}

void attackNearest(Fight& fight, Millis now) {
    // Takes the first living entry, so the target follows the order of monsterGroups. If attackAt
    // finds no attack for its distance, the turn is spent without one.
    const auto nearest = std::ranges::find_if(fight.monsterGroups, &CombatMonster::isAlive);
    if (nearest == fight.monsterGroups.end())
        return;
    CombatMonster& target = **nearest;
    if (const TargetType type = attackAt(fight.session, target.distance()); type != TargetType::None) {
        selectTarget(fight, target, type);
        doAttack(fight, now);
        target.endShake();
    }
}

void fightToTheEnd(Fight& fight) {
    Millis nextAttack{};
    for (Millis now{}; !tickEngine(fight, now).end; now += engineStepTime) {
        if (now >= nextAttack) {
            attackNearest(fight, nextAttack);
            // Counted from the time the attack was due, not from the tick that carried it out, so
            // rounding up to ticks does not add up. With 50 ms ticks and 120 ms pauses, attacks
            // due at 0, 120 and 240 run at 0, 150 and 250.
            nextAttack += timeToNextAttack(fight.random);
        }
    }
}

} // namespace

double FightForecast::wounds(const std::string& kind, const std::string& value, int locationID) {
    const PerSkill& skills = session_.survivor.skills;
    const std::array form{
        static_cast<int>((skills[Skill::Melee] + skills[Skill::Firearms] + skills[Skill::Grappling]) / 8),
        static_cast<int>(bestMeleeWeapon(session_)), static_cast<int>(bestGun(session_)),
        static_cast<int>(session_.supplies > 5), static_cast<int>(session_.supplies > 20)};
    // exchange stores the new form and returns the old one for the comparison.
    if (std::exchange(form_, form) != form)
        known_.clear();

    const auto [entry, isNew] = known_.try_emplace({value, locationID});
    if (isNew)
        entry->second = rehearse(kind, value, locationID);
    return entry->second;
}

SessionRecord FightForecast::standIn() const {
    SessionRecord standIn{.supplies = session_.supplies,
                          .lastMeleeWeapon = bestMeleeWeapon(session_),
                          .lastGunWeapon = bestGun(session_),
                          .survivor = session_.survivor};
    standIn.survivor.physicalHealth = standInHealth;
    return standIn;
}

double FightForecast::rehearse(const std::string& kind, const std::string& value, int locationID) const {
    // Seeded by the day, so a fight rehearsed twice on one day comes out the same whatever was
    // forecast before it. The rounds share these dice and therefore differ from each other.
    Random dice(static_cast<std::uint64_t>(session_.daysPlayed));
    double total = 0;
    for (int round = 0; round < rehearsals; ++round) {
        SessionRecord survivor = standIn();
        Fight fight{.session = survivor, .random = dice, .diagnostics = diagnostics_};
        EncounterBuilder builder(data_, fight.arena, dice, diagnostics_);
        createMonsters(fight, planOf(builder, kind, value, locationID).listOfMonsters);
        fightToTheEnd(fight);
        // Ending with 440 and 420 of the 500 gives (60 + 80) / 2 = 70. The result may exceed the
        // health that the survivor really has.
        total += standInHealth - survivor.survivor.physicalHealth;
    }
    return total / rehearsals;
}

} // namespace duskhold::player
