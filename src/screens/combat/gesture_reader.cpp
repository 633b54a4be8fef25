#include "screens/combat/gesture_reader.h"

#include <utility>

namespace duskhold {
namespace {

constexpr int mostMovesOfATap = 6;

} // namespace

std::optional<GestureReader::Attack> GestureReader::read(const Touch& touch, CombatMonster* monster) {
    if (touch.began()) {
        stroke_ = {};
        if (monster)
            swipeMoveCount_ = 0;
    } else if (touch.moved()) {
        ++stroke_.moves;
        if (monster)
            ++swipeMoveCount_;
    }
    if (monster && (!stroke_.closestCrossed || monster->scale > stroke_.closestCrossed->scale))
        stroke_.closestCrossed = monster;
    if (!touch.over())
        return std::nullopt;

    const Stroke stroke = std::exchange(stroke_, {});
    if (monster)
        return Attack{monster, swipeMoveCount_ > mostMovesOfATap ? TargetType::Melee : TargetType::Ranged};
    // A slash with the mouse mostly carries on past its target, and is a swing all the same.
    if (stroke.closestCrossed && stroke.moves > mostMovesOfATap)
        return Attack{stroke.closestCrossed, TargetType::Melee};
    return std::nullopt;
}

} // namespace duskhold
