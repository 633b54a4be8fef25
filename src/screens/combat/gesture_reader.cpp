#include "screens/combat/gesture_reader.h"

#include <utility>

namespace duskhold {
namespace {

constexpr int mostMovesOfATap = 6;

/// Moves come one to a frame, and a flick of the mouse is over before there have been seven.
constexpr double shortestFlick = 75;

} // namespace

std::optional<GestureReader::Attack> GestureReader::read(const Touch& touch, CombatMonster* monster) {
    if (touch.began())
        stroke_ = Stroke{};
    if (!stroke_)
        return std::nullopt;

    if (touch.moved())
        ++stroke_->swipeMoveCount;
    stroke_->reach = std::max(stroke_->reach, (touch.position - touch.start).length());
    if (monster && (!stroke_->closestMet || monster->scale > stroke_->closestMet->scale))
        stroke_->closestMet = monster;
    if (!touch.over())
        return std::nullopt;

    // A slash mostly carries on past its target, and a wounded monster can shake out from under a click.
    const Stroke stroke = *std::exchange(stroke_, std::nullopt);
    CombatMonster* target = monster ? monster : stroke.closestMet;
    if (!target)
        return std::nullopt;
    const bool swings = stroke.swipeMoveCount > mostMovesOfATap || stroke.reach >= shortestFlick;
    return Attack{target, swings ? TargetType::Melee : TargetType::Ranged};
}

} // namespace duskhold
