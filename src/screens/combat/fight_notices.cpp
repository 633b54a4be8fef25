#include "screens/combat/fight_notices.h"

#include "combat/calculator.h"
#include "engine/engine.h"
#include "gui/style.h"

namespace duskhold {
namespace {

constexpr auto txtOutOfRange = "Out of Range!";
constexpr auto txtReloading = "Reloading";

constexpr double noticeSize = 115;
constexpr Color damageRed{1, 0.05, 0};
constexpr Color warningOrange{0.78, 0.39, 0.03};
constexpr Millis milisecondsTextFlash = 400ms;

void driftAway(const Handle<Text>& text, Point drift, Millis time) {
    text->tween({.x = text->x + drift.x, .y = text->y + drift.y, .alpha = 0, .time = time, .onComplete = [text] {
                     text.remove();
                 }});
}

} // namespace

void FightNotices::showAttackText(const AttackRoll& roll, Point point) {
    const auto text = addNotice(getAttackText(roll), damageRed, globalShadowOffset);
    // The words are wider than a monster, and must not run off the screen with one at its edge.
    const Box visible = engine().metrics.actualArea();
    const double halfWidth = text->size().width / 2;
    text->place(anchor::top,
                {std::min(std::max(point.x, visible.x + halfWidth), visible.right() - halfWidth), point.y});
    driftAway(text, {0, -10}, 950ms);
}

void FightNotices::showOutOfRange() {
    driftAway(addNotice(txtOutOfRange, warningOrange, 1), {-5, -10}, 850ms);
}

void FightNotices::showReloading(Millis lock) {
    const auto text = addNotice(txtReloading, warningOrange, globalShadowOffset);
    const auto blink = [text] { text->fadeTo(text->alpha < 1 ? 1 : 0, milisecondsTextFlash - 50ms); };
    text->alpha = 0;
    blink();
    text->every(milisecondsTextFlash, blink);
    text->after(lock + 10ms, [text] { text.remove(); });
}

Handle<Text> FightNotices::addNotice(std::string words, Color color, double shadow) {
    const auto text =
        add<Text>(std::move(words), TextStyle{.font = fontScary, .size = noticeSize, .color = color, .shadow = shadow});
    text->moveTo(screenCenter);
    return text;
}

} // namespace duskhold
