#include "player/hands/fighter.h"

#include "base/number.h"
#include "base/random.h"
#include "combat/arena.h"
#include "player/plan/tactics.h"
#include "rules/session.h"

#include <algorithm>

namespace duskhold::player {
namespace {

constexpr Millis longestFight = 10min;
constexpr int movesOfASwipe = 9;

// C4 is for a crowd that is near enough to hit and too far to catch the thrower.
constexpr double crowdHealth = 150;
constexpr double nearestThrow = 30;

/// Above the weapon bar, which would take the touch.
constexpr double lowestAim = 540;

constexpr std::array meleeSwitchers{"HammerSwitcher", "BaseballbatSwitcher", "KatanaSwitcher"};
constexpr std::array gunSwitchers{"PistolSwitcher", "ShotgunSwitcher", "AssaultRifleSwitcher"};

/// A monster as its health bar tells of it. The bar lies at its feet.
struct Foe {
    Box bar;
    double health;

    double distance() const { return Arena{}.heightToDist(bar.bottom()); }
    Point body() const { return {bar.center().x, std::min(bar.y - bar.width / 2, lowestAim)}; }
};

/// Those still standing, the nearest last.
std::vector<Foe> foesIn(const Sight& sight) {
    std::vector<Foe> foes;
    const Sighting* bar = nullptr;
    for (const Sighting& thing : sight.things) {
        if (thing.label.starts_with("EnemyHealth#")) {
            bar = &thing;
        } else if (bar && thing.kind == Sighting::Kind::Text) {
            const double health = parseNumber(thing.label.substr(0, thing.label.find(' '))).value_or(0);
            if (health > 0)
                foes.push_back({bar->box, health});
            bar = nullptr;
        }
    }
    return foes;
}

/// The switcher to press for a better weapon, if there is one to be had.
const char* switcherToPress(const SessionRecord& session) {
    if (session.lastMeleeWeapon != bestMeleeWeapon(session))
        return meleeSwitchers.at(static_cast<std::size_t>(session.lastMeleeWeapon));
    if (session.lastGunWeapon != bestGun(session))
        return gunSwitchers.at(static_cast<std::size_t>(session.lastGunWeapon));
    return nullptr;
}

bool isWorthAThrow(const std::vector<Foe>& foes, const SessionRecord& session) {
    double health = 0;
    for (const Foe& foe : foes)
        health += foe.health;
    return session.explosivesMinor >= 1 && health >= crowdHealth && foes.back().distance() >= nearestThrow;
}

/// Returns the frames that it took.
int act(Pilot& pilot, const Sight& sight, const SessionRecord& session, bool tapsOnly) {
    const std::vector<Foe> foes = foesIn(sight);
    if (foes.empty())
        return 0;
    const Foe& nearest = foes.back();
    if (tapsOnly) {
        pilot.tap(nearest.body());
        return 1;
    }

    const char* name = switcherToPress(session);
    if (const Sighting* switcher = name ? sight.find(name) : nullptr) {
        pilot.tap(switcher->box.center());
        return 1;
    }
    if (const Sighting* c4 = sight.find("MinorExplosiveSwitcher"); c4 && isWorthAThrow(foes, session)) {
        pilot.drag(c4->box.center(), nearest.bar.center(), movesOfASwipe);
        return movesOfASwipe + 2;
    }
    switch (attackAt(session, nearest.distance())) {
    case TargetType::None: break;
    case TargetType::Ranged: pilot.tap(nearest.body()); return 1;
    case TargetType::Melee:
        pilot.drag(nearest.body() - Point{60, 90}, nearest.body() + Point{60, 0}, movesOfASwipe);
        return movesOfASwipe + 2;
    }
    return 0;
}

} // namespace

void fight(Hands& hands, const SessionRecord& session, Random& random, bool tapsOnly) {
    if (frontDialog(hands.look()))
        hands.answer(1);

    for (Millis fought{}; fought < longestFight;) {
        const Sight sight = hands.glance();
        if (sight.scene != "scene_combat")
            return;
        const Millis beat = tapsOnly ? 1ms * random.between(700, 1300) : timeToNextAttack(random);
        hands.pilot.wait(beat - act(hands.pilot, sight, session, tapsOnly) * frameTime);
        fought += beat;
    }
    throw GameFault("a fight without an end", hands.glance());
}

} // namespace duskhold::player
