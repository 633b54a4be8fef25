/*
 * Shows queued notices one at a time: a plate slides down from above the screen, stays, and slides
 * back up. A notice starts the chain only when no banner is up; after that the end of each
 * slide-out calls for the next, until the queue is empty.
 */
#include "consent/achievements/banners.h"

#include "consent/panel.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"

namespace duskhold {

namespace {

constexpr Box plate{-250, 0, 500, 96};
constexpr double topMargin = 16;
constexpr double textLeft = plate.x + 104;
constexpr Millis slideTime = 350ms;
constexpr Millis stayTime = 3s;

void draw(Group& banner, const Banners::Notice& notice) {
    const auto back = banner.add<Rect>(plate, Color{0.06, 0.14, 0.17, 0.96}, 16);
    back->stroke = panel::gold;
    back->strokeWidth = 2;
    panel::addIcon(banner, notice.iconFile, 76, {plate.x + 54, plate.center().y});
    banner.add<Text>(notice.heading, TextStyle{fontAlt1, 18, panel::gold})->place(anchor::left, {textLeft, 27});
    banner.add<Text>(notice.title, TextStyle{fontAlt1, 34, panel::paper})->place(anchor::left, {textLeft, 60});
}

} // namespace

void Banners::show(Notice notice) {
    waiting_.push_back(std::move(notice));
    if (!banner_)
        showNext();
}

void Banners::showNext() {
    // Let go of first, so that with nothing waiting the handle stays empty and the next show()
    // starts the chain again.
    banner_ = {};
    if (waiting_.empty())
        return;
    banner_ = engine_.overlay()->add<Group>();
    draw(*banner_, waiting_.front());
    waiting_.pop_front();

    const double top = engine_.metrics.actualYStart;
    // Far enough up to hide the whole plate: with the top at 0 it rests at -112, its lower edge at
    // -16.
    const double hidden = top - plate.height - topMargin;
    banner_->moveTo({xCoord50, hidden});
    banner_->tween({.y = top + topMargin, .time = slideTime, .easing = easing::outQuad});
    // Set up together with the slide-in, so its delay covers that slide as well: 350 ms + 3 s.
    banner_->tween(
        {.y = hidden, .time = slideTime, .delay = slideTime + stayTime, .easing = easing::inQuad, .onComplete = [this] {
             showNext();
         }});
}

} // namespace duskhold
