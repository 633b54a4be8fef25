#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "rules/exploration/area.h"

namespace duskhold {

class Random;

/// One thing to tap on the area screen: a unique event, or the dice.
struct ExploreIcon {
    const Event* event = nullptr; ///< Null for the dice.

    /// As last drawn. Nothing for the dice, and for an event while the search clock stands in its place.
    std::optional<EventState> state;

    Point corner; ///< Top left. It is drawn at random once, and kept for the whole visit.
    Owned<Image> image;
    Owned<Text> label;
};

/// The icons of an area, scattered over its picture. An icon that has just been locked or unlocked glows.
class IconBoard : public Group {
public:
    using Listener = std::function<void(ExploreIcon&)>;

    /// Places the icons below `top`. The listener hears of each touch that ends on one.
    IconBoard(Engine& engine, Random& random, Area& area, double top, Listener iconListener);

    /// Draws every icon again, in its place, as things stand now.
    void updateIcons();

    /// Moves the icons, below `top`, to the same places on a screen of the engine's new shape.
    void reshape(double top);

    /// Puts a clock in the icon's place until the next update.
    void showSearching(ExploreIcon& icon);

    void resetParticles() { glowLayer_->clear(); }

private:
    struct Look;

    static Box field(const Box& safe, double top);
    void assignIcons(double top);
    void drawIcon(ExploreIcon& icon, const Look& look);
    void drawEvent(ExploreIcon& icon, EventState state);
    std::vector<Box> labelPlaces(const ExploreIcon& icon) const;
    void placeLabels();
    void checkIconForChange(const ExploreIcon& icon, EventState now);

    Random& random_;
    Area& area_;
    double top_; ///< The bottom of the place's name and clock, which no label may climb into.
    Box field_;  ///< Where the icons' centres were scattered.
    Listener iconListener_;
    Handle<Group> glowLayer_;
    Handle<Group> iconLayer_;
    Handle<Group> labelLayer_;
    std::optional<ExploreIcon> dice_;
    std::vector<ExploreIcon> icons_; ///< In the order of the unique events. Sized once: listeners point into it.
};

} // namespace duskhold
