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

// A shadow is a pool of shade where the feet stand and the shadow cast from them along the ground, each drawn this
// wide against the monster's picture at the shape of its file. The cast fades in from its top edge, a little of which
// lies under the feet.
constexpr std::string_view poolPicture = "image_shadow_pool.png";
constexpr std::string_view castPicture = "image_shadow_cast.png";
constexpr double shadowShare = 0.85;
constexpr double poolShape = 48.0 / 160.0;
constexpr double castUnder = 0.04;

/// Lies on the ground, where a tap is meant for the ground or for a monster behind.
class GroundShadow final : public Image {
public:
    using Image::Image;
    bool hits(Point) const override { return false; }
};

} // namespace

MonsterView::MonsterView(Engine& engine, CombatMonster& theMonster, Random& random, const GroundLight& light,
                         const Box& ground)
    : Group(engine), monster(theMonster), body_(add<Group>()), light_(light), ground_(ground), random_(random) {
    const MonsterStats& stats = monster.stats;
    // On a tall screen the monster hangs below its foot line, so that it still ends at the bottom edge when it is near.
    const double barTop = -engine.metrics.actualYStart / 1.4 - ProgressBar::height;
    foot_ = barTop + barOverlap;
    const double shadowWidth = shadowShare * stats.imgWidth, poolHeight = shadowWidth * poolShape;
    body_->add<GroundShadow>(imagePath(poolPicture),
                             Box{(stats.imgWidth - shadowWidth) / 2, foot_ - poolHeight / 2, shadowWidth, poolHeight});
    cast_ = body_->add<Group>();
    cast_->moveTo({stats.imgWidth / 2, foot_});
    cast_->add<GroundShadow>(imagePath(castPicture),
                             Box{-shadowWidth / 2, -castUnder * shadowWidth, shadowWidth, shadowWidth});
    const CastShadow cast = castFrom(monster.position, monster.scale);
    cast_->rotation = cast.turn;
    cast_->yScale = cast.length;
    image_ = body_->add<Image>(imagePath(pictureOf(monster.row->ImagePath, monster.look)),
                               Box{0, foot_ - stats.imgHeight, stats.imgWidth, stats.imgHeight});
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
    casting_.cancel();
    const CastShadow cast = castFrom(monster.position, monster.scale);
    casting_ = cast_->tween({.yScale = cast.length, .rotation = cast.turn, .time = engineStepTime});
}

CastShadow MonsterView::castFrom(Point position, double scale) const {
    return castAt(light_, ground_, position + Point{monster.stats.imgWidth / 2, foot_} * scale);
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
