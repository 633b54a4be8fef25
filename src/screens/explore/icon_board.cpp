/*
 * Scatters an area's events, and a dice for wandering, over the screen as icons and keeps their
 * pictures and names up to date. assignIcons picks the spots once; updateIcons redraws each icon
 * there from its event's new state, and reshape carries the spots over to a new screen size. Each
 * of them ends in placeLabels, since any redraw or move can make names collide. A finished touch
 * on an icon goes to the listener, which may call showSearching until the next update.
 */
#include "screens/explore/icon_board.h"

#include "base/crowding.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "screens/explore/icon_placer.h"
#include "shell/effects/particle_effects.h"
#include "shell/furniture/common.h"

namespace duskhold {
namespace {

constexpr std::string_view diceIconPath = "image_icon_dice.png";
constexpr std::string_view lockIconPath = "image_icon_lock.png";
constexpr std::string_view unlockIconPath = "image_icon_unlock.png";
constexpr std::string_view sequentialUnlockIconPath = "image_icon_sequential_unlock.png";
constexpr std::string_view checkIconPath = "image_icon_check.png";
constexpr std::string_view exclamationIconPath = "image_icon_exclamation.png";

constexpr double imageSize = 50;
constexpr double activeScale = 1.21;

/// The room that a label may take beside its icon; the margins of the screen are shares of it.
constexpr double textBoundry = 110;

constexpr TextStyle labelStyle{
    .font = font, .size = fontSizeBodyExtraSmall2, .shadow = globalShadowOffset, .outline = 1};

// An empty state counts as not locked, so an icon whose state was reset can glow when it turns out
// locked.
bool isLocked(std::optional<EventState> state) {
    return state == EventState::BehindCritical || state == EventState::Hidden;
}

/// A lock that only changes its reason has nothing new to show.
bool deservesGlow(std::optional<EventState> before, EventState now) {
    // Going from Hidden to BehindCritical gives no glow, but from Seen to Hidden does. Unseen
    // glows after any other state, including the empty one that showSearching leaves. Seen and
    // Completed never glow.
    return isLocked(now) ? !isLocked(before) : now == EventState::Unseen && before != now;
}

} // namespace

// What drawIcon needs to know of an icon's appearance; scale and alpha apply to the picture and
// its name alike.
struct IconBoard::Look {
    std::string_view picture;
    std::string label;
    double scale = 1;
    double alpha = 1;
};

IconBoard::IconBoard(Engine& engine, Random& random, Area& area, double top, Listener iconListener)
    : Group(engine), random_(random), area_(area), top_(top), iconListener_(std::move(iconListener)),
      glowLayer_(add<Group>()), iconLayer_(add<Group>()), labelLayer_(add<Group>()) {
    assignIcons(top);
}

// The part of the safe area where icons may lie. For a safe area of 640 by 960 at the origin and
// top 100, the margin is 44 and the field starts at (44, 136.7), 552 wide and 779.3 high.
Box IconBoard::field(const Box& safe, double top) {
    constexpr double margin = textBoundry * 0.4;
    top += textBoundry / 3;
    return {safe.x + margin, top, safe.width - 2 * margin, safe.bottom() - margin - top};
}

void IconBoard::assignIcons(double top) {
    field_ = field(engine().metrics.safeArea(), top);
    IconPlacer placer(random_, field_, area_.uniqueEvents().size() + area_.wanderPool().size());
    // The placer deals in centres but an icon keeps its corner, so half the picture is taken off.
    const auto nextCorner = [&] { return placer.nextPoint() - Point{imageSize / 2, imageSize / 2}; };

    if (!area_.wanderPool().empty()) {
        dice_.emplace().corner = nextCorner();
        drawIcon(*dice_, {diceIconPath, "Wander"});
        // Told only after drawing, because the bounds come from the picture itself; later points
        // can then take it into account.
        placer.occupy(dice_->image->bounds());
    }

    const std::vector<EventState> states = area_.eventStates("assignIcons");
    // Sized before anything is drawn, because each touch handler keeps a reference to its icon.
    // Resizing later could leave those references dangling.
    icons_.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        ExploreIcon& icon = icons_[i];
        icon.event = area_.uniqueEvents()[i];
        icon.corner = nextCorner();
        drawEvent(icon, states[i]);
        // The limit grows with the label's scale: 50 + 99 is 149 at scale 1 and about 180 at 1.21.
        icon.label->squeezeTo((imageSize + textBoundry * 0.9) * icon.label->yScale);
        placer.occupy(icon.image->bounds());
    }
    placeLabels();
}

void IconBoard::updateIcons() {
    if (dice_)
        drawIcon(*dice_, {diceIconPath, "Wander", activeScale});

    const std::vector<EventState> states = area_.eventStates("updateIcons");
    // Stops at the shorter list, so a state without an icon is skipped.
    for (std::size_t i = 0; i < std::min(states.size(), icons_.size()); ++i) {
        ExploreIcon& icon = icons_[i];
        // Must come before drawEvent, which overwrites the old state that the comparison needs.
        checkIconForChange(icon, states[i]);
        drawEvent(icon, states[i]);
        // drawIcon has just made a new label, so the 0.8 applies once for each update and does not
        // pile up.
        if (icon.label->size().width > imageSize + textBoundry)
            icon.label->xScale *= 0.8;
    }
    placeLabels();
}

void IconBoard::reshape(double top) {
    // Stores the new field and keeps the old one, as the shares below are measured against the
    // old.
    const Box before = std::exchange(field_, field(engine().metrics.safeArea(), top));
    top_ = top;
    // Keeps an icon's centre at the same share of the field: x 320 in a field from 44, 552 wide,
    // is a share of 0.5, and becomes 420 if the field widens to 752.
    const auto move = [&](ExploreIcon& icon) {
        const Point half{imageSize / 2, imageSize / 2};
        const Point centre = icon.corner + half;
        const Point share{(centre.x - before.x) / before.width, (centre.y - before.y) / before.height};
        icon.corner = pointAt(field_, share) - half;
        icon.image->moveTo(icon.corner);
    };
    if (dice_)
        move(*dice_);
    for (ExploreIcon& icon : icons_)
        move(icon);
    // Glows were placed at the old corners and would stay behind.
    glowLayer_->clear();
    placeLabels();
}

void IconBoard::showSearching(ExploreIcon& icon) {
    // Forgets the state, so that the next update treats whatever the search brings as a change.
    icon.state.reset();
    drawIcon(icon, {timeIconPath, "Searching"});
    // Ignores further touches during the search; the next drawEvent makes a picture with a handler
    // again.
    icon.image->onTouch = {};
    // Centred while the text is still "Searching"; the three dots come later, one every 250 ms.
    icon.label->align(anchor::center, labelPlaces(icon).front().center());

    const Handle<Text> label = icon.label;
    label->every(
        250ms, [label] { label->setText(label->text() + "."); }, 3);
}

void IconBoard::drawEvent(ExploreIcon& icon, EventState state) {
    const Event& event = *icon.event;
    icon.state = state;
    // Unseen and locked events get an empty label, so an event's name shows only once it is Seen
    // or Completed.
    switch (state) {
    case EventState::Completed: return drawIcon(icon, {checkIconPath, event.ENam, 0.77, 0.88});
    case EventState::Seen: return drawIcon(icon, {exclamationIconPath, event.ENam, activeScale});
    case EventState::Unseen:
        return drawIcon(icon, {event.IsS ? sequentialUnlockIconPath : unlockIconPath, "", activeScale});
    case EventState::BehindCritical:
    case EventState::Hidden: return drawIcon(icon, {lockIconPath, "", 0.88, 0.88});
    }
}

// Makes a new picture and label each time, so touch handling, scale and alpha are all set afresh.
// The label has no proper place until one is given to it, which the callers see to.
void IconBoard::drawIcon(ExploreIcon& icon, const Look& look) {
    icon.image =
        iconLayer_->add<Image>(imagePath(look.picture), Box{icon.corner.x, icon.corner.y, imageSize, imageSize});
    icon.image->name = icon.event ? icon.event->ENam : "wander";
    icon.image->onTouch = [this, &icon](const Touch& touch) {
        // Only the end of a touch counts as a choice, though true is returned for every phase.
        if (touch.ended())
            iconListener_(icon);
        return true;
    };
    icon.label = labelLayer_->add<Text>(look.label, labelStyle);

    icon.image->setScale(look.scale);
    icon.label->setScale(look.scale);
    icon.image->alpha = icon.label->alpha = look.alpha;
}

/// Over its icon if it can, and otherwise under it or to one side.
std::vector<Box> IconBoard::labelPlaces(const ExploreIcon& icon) const {
    const Box picture = icon.image->bounds();
    const Size size = icon.label->bounds().size();
    // Centres the label 5 above the picture's top edge: for a picture at y 200 and a label 20 high
    // it runs from 185 to 205.
    const Box over{picture.center().x - size.width / 2, picture.y - 5 - size.height / 2, size.width, size.height};
    // A label 110 wide over a picture 50 wide has an overhang of 30, giving shifts of 0, -15, 15,
    // -30 and 30. A label narrower than its picture has none, and the five shifts coincide.
    const double overhang = std::max(0.0, size.width - picture.width) / 2;

    std::vector<Box> places;
    // Gives ten places, five over the icon and then five under it. The first is the plain one
    // above, which callers take with front().
    for (const double down : {0.0, picture.height + 10})
        for (const double across : {0.0, -overhang / 2, overhang / 2, -overhang, overhang})
            places.push_back(over.moved({across, down}).keptWithin(engine().metrics.safeArea().grown(-4)));
    return places;
}

/// Icons are scattered with no thought for their names, which are wider; so each name makes way for its neighbours.
void IconBoard::placeLabels() {
    std::vector<const ExploreIcon*> all;
    if (dice_)
        all.push_back(&*dice_);
    for (const ExploreIcon& icon : icons_)
        all.push_back(&icon);
    // Every label needs a sensible spot first, because the next loop measures each against all the
    // others, including those it has not reached yet.
    for (const ExploreIcon* icon : all)
        icon->label->align(anchor::center, labelPlaces(*icon).front().center());

    const Box safe = engine().metrics.safeArea();
    // Everything from the top of the safe area down to top_ counts as taken, which keeps names off
    // the heading. So reshape must set top_ before labels are placed.
    const Box heading{safe.x, safe.y, safe.width, top_ - safe.y};
    // Goes through the icons once, the dice first; a label moved here is seen in its new place by
    // those after it.
    for (const ExploreIcon* icon : all) {
        std::vector<Box> taken{heading};
        for (const ExploreIcon* other : all) {
            // An icon's own picture is left out, since its name is meant to overlap it.
            if (other == icon)
                continue;
            taken.push_back(other->image->bounds());
            taken.push_back(other->label->bounds());
        }
        icon->label->align(anchor::center, clearestPlace(labelPlaces(*icon), taken).center());
    }
}

void IconBoard::checkIconForChange(const ExploreIcon& icon, EventState now) {
    if (!deservesGlow(icon.state, now))
        return;
    auto glow = glowLayer_->add<Emitter>(particles_glow, random_);
    // Sits 7 units in from the lower right corner of the unscaled picture.
    glow->moveTo(icon.corner + Point{imageSize - 7, imageSize - 7});
    glow->start();
}

} // namespace duskhold
