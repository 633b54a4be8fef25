#pragma once

#include "base/geometry.h"
#include "base/time.h"
#include "combat/looks.h"
#include "rules/data/data_words.h"

#include <optional>

namespace duskhold {

class Random;
struct Arena;
struct Monster;

/// What the last touch made of a monster: the target of a tap or of a swipe.
enum class TargetType { None, Ranged, Melee };

/// A monster to bring into a fight. What is left out is drawn at random.
struct SpawnOrder {
    const Monster* monster;
    std::optional<double> startDistance;
    std::optional<double> startX;
};

struct MonsterStats {
    int id = 0;
    Brain brain = Brain::Zombie;
    double healthMax = 0;
    double health = 0;
    double speed = 0;
    int damageMin = 0;
    int damageMax = 0;
    double range = 0; ///< It attacks from any distance below this.
    double skill = 0;
    Millis attackDelay{};
    double imgWidth = 0;
    double imgHeight = 0;
};

/// One monster of a fight, from its first step to its fall.
struct CombatMonster {
    const Monster* row = nullptr;
    MonsterStats stats;
    Point position; ///< The left end of its foot line.
    double scale = 0;
    double alpha = 0;
    Look look;
    Millis nextAttack{};
    TargetType targetType = TargetType::None;
    bool dyingFlag = false;  ///< Killed, and still shaking.
    bool killMeFlag = false; ///< The shake is over: the next step takes it out.

    bool isAlive() const { return !dyingFlag && !killMeFlag; }
    double distance() const;

    /// True when this kills it.
    bool takeDamage(double damage);

    /// To be called at the end of each of its shakes, which is when a dying monster is given up.
    void endShake();
};

/// Rolls a monster's stats and places it.
CombatMonster spawnMonster(const SpawnOrder& order, int id, const Arena& arena, Random& random);

/// A whole x between the arena's two limits.
double randomStartX(const Arena& arena, Random& random);

/// One step towards the survivor, at a share of the monster's speed.
void advanceMonster(CombatMonster& monster, const Arena& arena, double pace = 1);

} // namespace duskhold
