/*
 * Puts short words over the fight and lets each remove itself, by drifting off or when a timer
 * ends. Every notice starts in the middle of the screen; only the attack text is then moved, to a
 * spot near its point that avoids the notices still legible.
 */
#include "screens/combat/fight_notices.h"

#include "base/crowding.h"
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

constexpr double outline = 3;      ///< Red on the red of blood needs an edge.
constexpr double letterMargin = 8; ///< The blank between a notice's bounds and its letters.
constexpr double stillLegible = 0.5;

/// The place itself and then, nearest first, those above, below and beside it.
std::vector<Box> placesAround(const Box& place, const Box& frame) {
    std::vector<Box> places;
    // Steps are fractions of the box's own size, giving 35 candidates: a box of 200 by 100 is
    // tried 100 and 200 to each side, and 50, 100 and 200 above and below. Those beyond the frame
    // are pushed back inside it.
    for (const double column : {0.0, -0.5, 0.5, -1.0, 1.0})
        for (const double row : {0.0, -0.5, 0.5, -1.0, 1.0, -2.0, 2.0})
            places.push_back(place.moved({column * place.width, row * place.height}).keptWithin(frame));
    // Distances are measured after that push, and the stable sort leaves equally distant places in
    // the order they were made.
    std::ranges::stable_sort(places, {}, [&](const Box& box) { return (box.center() - place.center()).length(); });
    return places;
}

void driftAway(const Handle<Text>& text, Point drift, Millis time) {
    text->tween({.x = text->x + drift.x, .y = text->y + drift.y, .alpha = 0, .time = time, .onComplete = [text] {
                     text.remove();
                 }});
}

} // namespace

void FightNotices::showAttackText(const AttackRoll& roll, Point point) {
    // Gathered before the new text is added, or it would count itself as an obstacle.
    std::vector<Box> taken;
    for (const auto& notice : children())
        if (notice->alpha > stillLegible)
            taken.push_back(notice->bounds().grown(-letterMargin));

    const auto text = addNotice(getAttackText(roll), damageRed, globalShadowOffset);
    text->place(anchor::top, point);
    const Box letters = text->bounds().grown(-letterMargin);
    const Box visible = engine().metrics.actualArea().grown(-letterMargin);
    // The margin was taken off evenly on all sides, so the letters and the whole text share one
    // centre.
    text->align(anchor::center, clearestPlace(placesAround(letters, visible), taken).center());
    driftAway(text, {0, -10}, 950ms);
}

void FightNotices::showOutOfRange() {
    driftAway(addNotice(txtOutOfRange, warningOrange, 1), {-5, -10}, 850ms);
}

void FightNotices::showReloading(Millis lock) {
    const auto text = addNotice(txtReloading, warningOrange, globalShadowOffset);
    // Each fade takes 350 ms of the 400 ms beat, so it should be over when the next one reads
    // alpha and turns it round. From 0, the first call fades the word in.
    const auto blink = [text] { text->fadeTo(text->alpha < 1 ? 1 : 0, milisecondsTextFlash - 50ms); };
    text->alpha = 0;
    blink();
    text->every(milisecondsTextFlash, blink);
    text->after(lock + 10ms, [text] { text.remove(); });
}

Handle<Text> FightNotices::addNotice(std::string words, Color color, double shadow) {
    const auto text = add<Text>(
        std::move(words),
        TextStyle{.font = fontScary, .size = noticeSize, .color = color, .shadow = shadow, .outline = outline});
    text->moveTo(screenCenter);
    return text;
}

} // namespace duskhold
