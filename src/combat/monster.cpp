/*
 * Rolls a monster's stats, places it on the field, moves it and tracks its death. Depth is held as
 * scale, which grows as the monster comes closer, and distance() is worked out from it.
 * spawnMonster sets the starting scale and advanceMonster raises it step by step. A fatal
 * takeDamage sets dyingFlag, and endShake turns that into killMeFlag, the sign for the engine step
 * to take the monster off the field.
 */
#include "combat/monster.h"

#include "base/random.h"
#include "combat/arena.h"
#include "rules/data/records.h"

#include <array>
#include <limits>

namespace duskhold {
namespace {

constexpr int mobHealthMult = 2;
constexpr double movementSpeedMultiplier = 1.3;
constexpr int minStartDistance = 15;
constexpr int maxStartDistance = 60;
constexpr double biteRange = 5;

/// The distance from which it attacks.
double rangeOf(Brain brain) {
    switch (brain) {
    case Brain::Soldier: return 40;
    case Brain::Spitter: return 30;
    default: return biteRange;
    }
}

/// The monsters that are not drawn in the proportions of their picture.
struct Build {
    std::string_view name;
    Size factor;
};

constexpr std::array builds{
    Build{"Fat Zombie", {1.2, 1}},   Build{"Tank Zombie", {1.5, 1.5}}, Build{"Bear Zombie", {1.3, 1.3}},
    Build{"Dog Zombie", {0.8, 0.8}}, Build{"Simple Zombie", {0.9, 1}}, Build{"Fast Zombie", {0.9, 1}},
};

// A row whose name is not in builds keeps the proportions of monsterArt. Where the visible height
// is 0.8 of the screen height, fit is 0.52, and a Fat Zombie gets 0.624 of the art's width and
// 0.52 of its height.
Size pictureSize(const Monster& row, const Arena& arena) {
    const auto build = std::ranges::find(builds, row.MonsterName, &Build::name);
    const Size factor = build == builds.end() ? Size{1, 1} : build->factor;
    const double fit = 0.65 * arena.visible.height / arena.screenHeight;
    return {monsterArt.width * factor.width * fit, monsterArt.height * factor.height * fit};
}

int scaledHealth(int health) {
    // Clamping before multiplying keeps a huge health from overflowing int. A negative one becomes
    // 0, and 30 becomes 60.
    return std::clamp(health, 0, std::numeric_limits<int>::max() / mobHealthMult) * mobHealthMult;
}

MonsterStats rollStats(const Monster& row, int id, const Arena& arena, Random& random) {
    const double health = random.between(scaledHealth(row.HealthLow), scaledHealth(row.HealthHigh));
    // Speed sets the rate of attack as well as the walk: at 4, attackDelay is 10 s / 4 = 2.5 s.
    const double speed = random.between(row.SpeedLow, row.SpeedHigh);
    const Size picture = pictureSize(row, arena);
    return {.id = id,
            .brain = row.Brain,
            .healthMax = health,
            .health = health,
            .speed = speed,
            .damageMin = row.DamageLow,
            .damageMax = row.DamageHigh,
            .range = rangeOf(row.Brain),
            .skill = static_cast<double>(row.Skill),
            .attackDelay = 10.0s / speed,
            .imgWidth = picture.width,
            .imgHeight = picture.height};
}

} // namespace

double CombatMonster::distance() const {
    return distanceAtScale(scale);
}

bool CombatMonster::takeDamage(double damage) {
    stats.health -= damage;
    dyingFlag = stats.health <= 0;
    return dyingFlag;
}

// From the fatal hit on, one of the two flags is set, so the monster does not count as alive again
// in between. For one that was only wounded this changes nothing.
void CombatMonster::endShake() {
    killMeFlag = killMeFlag || dyingFlag;
    dyingFlag = false;
}

CombatMonster spawnMonster(const SpawnOrder& order, int id, const Arena& arena, Random& random) {
    const double distance =
        order.startDistance ? *order.startDistance : random.between(minStartDistance, maxStartDistance);
    const double x =
        order.startX ? std::clamp(*order.startX, arena.minStartX(), arena.maxStartX()) : randomStartX(arena, random);

    CombatMonster monster{.row = order.monster, .stats = rollStats(*order.monster, id, arena, random)};
    monster.scale = scaleAtDistance(distance);
    monster.alpha = std::clamp(monster.scale, 0.0, 1.0);
    // x is the middle of the picture but position holds its left end, so an x of 200 with a width
    // of 60 gives 170.
    monster.position = {x - monster.stats.imgWidth / 2,
                        monster.scale * arena.visible.height / maxDepthScale + arena.visible.y};
    return monster;
}

double randomStartX(const Arena& arena, Random& random) {
    // Rounding the limits inwards keeps the draw inside the arena: 10.4 and 50.7 become 11 and 50.
    return random.between(static_cast<int>(std::ceil(arena.minStartX())), static_cast<int>(arena.maxStartX()));
}

void advanceMonster(CombatMonster& monster, const Arena& arena, double pace) {
    // At speed 4 and full pace this is 4 * 1.3 * 0.025 / 20 = 0.0065 a step; at a pace of 0.25 it
    // is 0.001625.
    const double increaseToScale = monster.stats.speed * pace * movementSpeedMultiplier * 0.025 / 20;
    monster.scale = std::min(monster.scale + increaseToScale, maxDepthScale);
    // Full opacity comes at 0.85 of maxDepthScale, before the monster has come all the way.
    monster.alpha = std::clamp(monster.scale / maxDepthScale + 0.15, 0.0, 1.0);
    monster.position.y = monster.scale * arena.screenHeight / maxDepthScale;
}

} // namespace duskhold
