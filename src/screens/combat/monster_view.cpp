#include "screens/combat/monster_view.h"

#include "base/number.h"
#include "combat/engine_step.h"
#include "combat/looks.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "gui/widgets/progress_bar.h"
#include "rules/data/records.h"
#include "shell/effects/color_transition.h"

namespace duskhold {
namespace {

constexpr double barShare = 0.8;
constexpr double barOverlap = 5;
constexpr Color flashRed{0.84, 0, 0};
constexpr Millis flashTime = 250ms;

// The shadow's picture is a pool where the feet stand, this far down it, and the run of the shadow towards the viewer
// below; it is drawn this wide against the monster's picture and keeps its own shape.
constexpr std::string_view shadowPicture = "image_monster_shadow.png";
constexpr double shadowFoot = 0.16;
constexpr double shadowShare = 0.85;
constexpr double shadowShape = 200.0 / 160.0;

/// Lies on the ground, where a tap is meant for the ground or for a monster behind.
class GroundShadow final : public Image {
public:
    using Image::Image;
    bool hits(Point) const override { return false; }
};

} // namespace

MonsterView::MonsterView(Engine& engine, CombatMonster& theMonster, Random& random)
    : Group(engine), monster(theMonster), body_(add<Group>()), random_(random) {
    const MonsterStats& stats = monster.stats;
    // On a tall screen the monster hangs below its foot line, so that it still ends at the bottom edge when it is near.
    const double barTop = -engine.metrics.actualYStart / 1.4 - ProgressBar::height;
    const double foot = barTop + barOverlap;
    const double shadowWidth = shadowShare * stats.imgWidth, shadowHeight = shadowWidth * shadowShape;
    body_->add<GroundShadow>(
        imagePath(shadowPicture),
        Box{(stats.imgWidth - shadowWidth) / 2, foot - shadowFoot * shadowHeight, shadowWidth, shadowHeight});
    image_ = body_->add<Image>(imagePath(takeFile(monster.row->ImagePath, monster.look.take)),
                               Box{0, foot - stats.imgHeight, stats.imgWidth, stats.imgHeight});
    if (monster.look.mirrored) {
        image_->x = stats.imgWidth;
        image_->xScale = -1;
    }
    bar_ = body_->add<ProgressBar>("EnemyHealth#" + std::to_string(stats.id), barShare * stats.imgWidth);
    bar_->moveTo({(1 - barShare) * stats.imgWidth / 2, barTop});
    showHealth();

    body_->moveTo(monster.position);
    body_->setScale(monster.scale);
    body_->alpha = monster.alpha;
}

void MonsterView::walk() {
    walking_.cancel();
    walking_ = body_->tween({.x = monster.position.x,
                             .y = monster.position.y,
                             .xScale = monster.scale,
                             .yScale = monster.scale,
                             .alpha = monster.alpha,
                             .time = engineStepTime});
}

void MonsterView::flashMonster() {
    const auto revertMonsterFlash = [image = image_] { colorTransition(*image, flashRed, white, {.time = flashTime}); };
    colorTransition(*image_, white, flashRed, {.time = flashTime, .onComplete = revertMonsterFlash});
}

void MonsterView::showDamage(int woundShake) {
    showHealth();
    if (!shaker_) {
        shaker_.emplace(handleOf(*this), random_);
        shaker_->onEnd = [this] { monster.endShake(); };
    }
    if (monster.dyingFlag) {
        shaker_->shake(5, 5);
        fadeTo(0, 300ms);
    } else if (woundShake > 0) {
        shaker_->shake(woundShake, 3);
    }
}

void MonsterView::wear(Handle<Image> marker) {
    body_->insert(marker);
    marker->place(anchor::top, {monster.stats.imgWidth / 2, -monster.stats.imgHeight - engine().metrics.actualYStart});
}

Point MonsterView::textPoint() const {
    const MonsterStats& stats = monster.stats;
    return monster.position +
           Point{stats.imgWidth / 2, -(stats.imgHeight * monster.scale + engine().metrics.actualYStart) / 2};
}

double MonsterView::barTop() const {
    return bar_->contentBounds().y;
}

void MonsterView::showHealth() {
    const MonsterStats& stats = monster.stats;
    const double health = std::max(0.0, stats.health);
    bar_->show(health > 0 ? health / stats.healthMax : 0,
               numberText(std::ceil(health)) + " / " + numberText(stats.healthMax));
}

} // namespace duskhold
