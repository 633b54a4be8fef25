/*
 * Draws each throw's scatter in green and its blast in red, with a line to everyone harmed, and
 * prints the same figures to the diagnostics. It only reads the fight and the reports it is given,
 * so it changes nothing in the outcome.
 */
#include "screens/combat/explosive_debug.h"

#include "combat/armory.h"
#include "engine/display/shapes.h"
#include "rules/outlets.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr Color scatterGreen{0, 1, 0};
constexpr Color blastRed{1, 0, 0};

} // namespace

void ExplosiveDebug::drawToss(const Toss& toss) {
    fight_.diagnostics.print(
        fmt::format("doItemToss: aim ({:.0f}, {:.0f}), scatter radius {:.1f}", toss.aim.x, toss.aim.y, toss.scatter));
    drawEllipse(toss.aim, toss.scatter, scatterGreen);
}

void ExplosiveDebug::drawBlast(const Toss& toss, const BlastReport& blast) {
    const double radius = rowOf(explosiveWeaponDetails, toss.explosive).max_AOE_range;
    // The weapon's range is scaled by the height at which it landed, to match the arena's
    // perspective there.
    drawEllipse(toss.landing, radius * fight_.arena.heightToScale(toss.landing.y), blastRed);
    if (blast.survivorDamage > 0)
        drawHarm(toss.landing, fight_.arena.survivor(), blast.survivorDamage);
    for (const auto& [monster, damage] : blast.victims)
        drawHarm(toss.landing, monster->position, damage);
}

void ExplosiveDebug::drawEllipse(Point center, double radius, Color color) {
    // A negative radius is drawn as 0. The circle becomes an ellipse through its horizontal scale
    // below.
    const auto ellipse = add<Circle>(center, std::max(0.0, radius), transparent);
    ellipse->xScale = planeScale;
    ellipse->stroke = color;
    ellipse->strokeWidth = 5;
    ellipse->alpha = 0.5;
}

void ExplosiveDebug::drawHarm(Point blast, Point victim, double damage) {
    fight_.diagnostics.print(fmt::format("blast: {} damage at ({:.0f}, {:.0f})", damage, victim.x, victim.y));
    add<Line>(blast, victim, blastRed, 2);
}

} // namespace duskhold
