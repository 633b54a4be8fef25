/*
 * Shows the fight's monsters as views keyed by id and passes touches on them or on the ground to
 * one gesture reader, whose finished attacks go out through onAttack. Views refer to monsters that
 * the fight owns, so admitNewMonsters has to run after monsters join and before the next update,
 * and clearMonsters before they are dropped. The two markers are shared: they travel from view to
 * view and return to the ground when no monster wears them.
 */
#include "screens/combat/battlefield.h"

#include "base/random.h"
#include "combat/fight.h"
#include "engine/display/backdrop.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "shell/effects/screen_shaker.h"

namespace duskhold {
namespace {

constexpr std::string_view targetIconPath = "image_icon_crosshairs.png";
constexpr std::string_view meleeTargIconPath = "image_icon_targetmelee.png";
constexpr std::string_view evadedIconPath = "image_icon_evaded.png";
constexpr Size markerSize{225, 225};
constexpr Size evadedSize{158, 50};
constexpr double barGap = 6;           ///< Between the evaded icon and the health bar under it.
constexpr double roomForWeapons = 260; ///< In the bottom left corner, where their pictures would cover the word.

} // namespace

Battlefield::Battlefield(Engine& engine, Fight& fight, std::string_view backgroundPath)
    : Group(engine), fight_(fight), ground_(add<Group>()),
      light_(groundLightOf(backgroundPath).value_or(GroundLight{})),
      evadedPicture_(engine.pictures.load(imagePath(evadedIconPath))) {
    // The group's origin sits at the screen's middle so that keelOver turns about that point;
    // moving the ground back by the same amount keeps its children in plain content units.
    moveTo(screenCenter);
    ground_->moveTo(screenCenter * -1);
    backdrop_ = ground_->add<Backdrop>(imagePath(backgroundPath), fight.arena.visible,
                                       ScreenShaker::reach(hitShake.intensity, hitShake.steps));
    // Touches that land on no monster are followed too, because a stroke can begin on bare ground
    // and cross its target later.
    ground_->onTouch = [this](const Touch& touch) { return follow(touch, nullptr); };
    rangedMarker_ = ground_->add<Image>(imagePath(targetIconPath), markerSize);
    meleeMarker_ = ground_->add<Image>(imagePath(meleeTargIconPath), markerSize);
    reattachTargetMarkers();
    admitNewMonsters();
}

void Battlefield::admitNewMonsters() {
    for (CombatMonster* monster : fight_.monsterGroups) {
        Handle<MonsterView>& view = views_[monster->stats.id];
        // Monsters that already have a view keep it, so this can run again whenever more of them
        // join.
        if (view)
            continue;
        view = ground_->add<MonsterView>(*monster, fight_.random, light_, backdrop_->pictureBox());
        view->onTouch = [this, monster](const Touch& touch) { return follow(touch, monster); };
    }
    stackByDepth();
}

void Battlefield::update() {
    for (const auto& [id, view] : views_) {
        view->isVisible = !view->monster.killMeFlag;
        if (view->monster.isAlive())
            view->walk();
    }
    stackByDepth();
}

void Battlefield::clearMonsters() {
    // The markers come off first, since one that is still worn by a view would go with it.
    reattachTargetMarkers();
    // A stroke in progress remembers the closest monster it met, and that pointer must not outlive
    // the monster.
    gestures_ = {};
    for (const auto& [id, view] : std::exchange(views_, {}))
        view.remove();
}

MonsterView& Battlefield::viewOf(const CombatMonster& monster) const {
    // Throws std::out_of_range for a monster that has not been admitted.
    return *views_.at(monster.stats.id);
}

void Battlefield::moveMarker(TargetType type, const CombatMonster& target) {
    viewOf(target).wear(markerOf(type));
}

void Battlefield::flashMarker(TargetType type) {
    rangedMarker_->isVisible = meleeMarker_->isVisible = false;
    Image& marker = *markerOf(type);
    // A fade left over from the last flash would go on pulling alpha down and spoil the new one.
    marker.cancelTweens();
    marker.isVisible = true;
    marker.alpha = 1;
    marker.fadeTo(0, 1000ms);
}

void Battlefield::reattachTargetMarkers() {
    for (const auto& marker : {rangedMarker_, meleeMarker_}) {
        ground_->insert(marker);
        marker->isVisible = false;
    }
}

void Battlefield::showEvadedIcon(const CombatMonster& monster) {
    // A monster near enough to attack has its health bar low on the screen, often on its bottom edge.
    const double top = std::min(fight_.arena.visible.bottom(), viewOf(monster).barTop() - barGap) - evadedSize.height;
    // The icon starts 79 to the right of the monster's position but never left of the weapon
    // pictures: with the visible area starting at 0, a monster at 300 puts it at 379, and one at
    // 100 at 260 rather than 179.
    const double left = std::max(monster.position.x + evadedSize.width / 2, fight_.arena.visible.x + roomForWeapons);
    // Above the ground and all on it, or the monster that missed would stand in front of it.
    const auto icon = add<Image>(imagePath(evadedIconPath), evadedSize);
    // The icon is a child of this group and not of the ground, so the screen's middle has to be
    // subtracted here.
    icon->place(anchor::topLeft, Point{left, top} - screenCenter);
    icon->fadeTo(0.8, 300ms);
    icon->tween({.alpha = 0, .time = 300ms, .delay = 700ms});
    // The rise ends together with the fade above, 700 + 300 = 1000 ms, and only then is the icon
    // removed.
    icon->tween({.y = icon->y - 100, .time = 1000ms, .onComplete = [icon] { icon.remove(); }});
}

void Battlefield::keelOver() {
    Random& random = fight_.random;
    tween({.x = x + random.between(-75, 75),
           .y = y - 220,
           .rotation = random.between(0, 1) == 0 ? 45 : -45,
           .alpha = alpha / 5,
           .time = 2100ms,
           .easing = easing::inExpo});
}

void Battlefield::stackByDepth() {
    // Reverse iterators rather than a reversed view, which Clang 14 cannot use with this standard library.
    for (auto monster = fight_.monsterGroups.rbegin(); monster != fight_.monsterGroups.rend(); ++monster)
        viewOf(**monster).toFront();
}

bool Battlefield::follow(const Touch& touch, CombatMonster* monster) {
    if (const auto attack = gestures_.read(touch, monster))
        onAttack(*attack->target, attack->type);
    return true;
}

const Handle<Image>& Battlefield::markerOf(TargetType type) const {
    return type == TargetType::Melee ? meleeMarker_ : rangedMarker_;
}

} // namespace duskhold
