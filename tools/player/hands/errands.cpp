/*
 * Makes one move at a time: move() looks for a dialog in front, then lets the scene and the day's
 * plan decide what to press. A screen that the plan has no use for is left by the back button, and
 * the next move starts from wherever that leads. plan() keeps the planner's decision between
 * moves, and search() drops it. A training or a place that cannot be found on its screen ends in a
 * GameFault.
 */
#include "player/hands/errands.h"

#include "engine/metrics.h"
#include "rules/rules.h"

#include <utility>

namespace duskhold::player {
namespace {

constexpr auto back = "ButtonReturn";
constexpr Millis searchTime = 1s;
constexpr Millis zoomTime = 2s;
// Serves both as the limit on looks at the list and as the size of the first turn of the wheel.
constexpr int mostNotches = 30;

/// Clear of the status bar and the corner buttons.
constexpr Box openMap{0, 110, screenWidth, screenHeight - 110};

} // namespace

Errands::Errands(Hands& hands, const Rules& rules, int ending, Style style)
    : hands_(hands), rules_(rules), planner_(rules, ending, style) {}

void Errands::move(const Sight& sight) {
    const bool asked = frontDialog(sight);
    if (sight.scene == "scene_explore") {
        const Location& here = *rules_.data.findLocation(rules_.play.exploreAreaID);
        asked ? answerInArea(sight, here) : search(here);
    } else if (asked) {
        const TrainingOpportunity* training = plan().training;
        // In bed, resting again depends on the plan alone. Elsewhere the dialog must also show the
        // planned training's message, so other dialogs are just closed.
        repeatOrClose(sight.scene == "scene_rest" ? plan().isRest() : training && sight.find(training->TrainMessage));
    } else if (sight.scene == "scene_home") {
        leaveHome();
    } else if (sight.scene == "scene_rest" && plan().isRest()) {
        hands_.press("ButtonAction");
    } else if (sight.scene == "scene_train" && plan().training) {
        train(*plan().training);
    } else if (sight.scene == "scene_exploremap" && plan().location) {
        travelTo(*plan().location);
    } else {
        hands_.press(back);
    }
}

/// A plan holds until a day has been spent or a search made.
const DayPlan& Errands::plan() {
    const double today = rules_.sessionManager.session->daysPlayed;
    // The exchange stands first so that the day is stored even when there is no plan yet. Behind
    // the ||, it would be skipped then, and the next call would plan the same day again.
    if (std::exchange(plannedOnDay_, today) != today || !plan_)
        plan_ = planner_.planDay();
    return *plan_;
}

void Errands::leaveHome() {
    // A place to go comes before a training, and rest is what remains when the plan has neither.
    hands_.press(plan().location ? "ButtonExplore" : plan().training ? "ButtonTrain" : "ButtonRest");
}

/// After a rest, a training or a sunset the second button, where there is one, does the same again.
void Errands::repeatOrClose(bool again) {
    if (!again || !hands_.answer(2))
        hands_.answer(1);
}

void Errands::train(const TrainingOpportunity& training) {
    for (int notches = 0; notches < mostNotches; ++notches) {
        const Sight sight = hands_.look();
        const Box list = findWidget(sight, "ListContent")->box;
        const auto row = std::ranges::find_if(sight.things, [&](const Sighting& thing) {
            // The row must lie between the list's top and bottom. A row cut off at the edge is
            // also in the sight with its full box, and a tap on its centre could miss the list.
            return thing.label == training.TrainingOpportunityName && list.contains(thing.box.topLeft()) &&
                   thing.box.bottom() < list.bottom();
        });
        if (row != sight.things.end()) {
            hands_.pilot.tap(row->box.center());
            return hands_.press("ButtonAction");
        }
        // The first turn goes 30 notches one way to reach the end of the list; the later ones come
        // back 2 at a time, with a look after each. The thirtieth and last look comes after 56
        // notches back.
        hands_.pilot.wheel(list.center(), notches == 0 ? mostNotches : -2);
    }
    throw GameFault("no row for " + training.TrainingOpportunityName, hands_.glance());
}

void Errands::travelTo(const Location& location) {
    // The map is a little larger than the screen, so every marker shows from one of its western corners.
    for (const Point pull : {Point{500, -250}, Point{500, 250}, Point{}}) {
        // The map is searched as it stands, then after the first pull, then after the second. No
        // look follows the third pull, which has no length.
        const Sight sight = hands_.look();
        const Sighting* marker = findWidget(sight, location.ExploredName);
        // A marker under the status bar is in the sight too, but a centre at y = 90 lies above
        // openMap's 110, so the map is pulled instead of tapped.
        if (marker && openMap.contains(marker->box.center())) {
            hands_.pilot.tap(marker->box.center());
            hands_.pilot.wait(zoomTime);
            return hands_.press("ButtonExplore");
        }
        hands_.pilot.drag(screenCenter, screenCenter + pull);
        hands_.pilot.wait(1s);
    }
    throw GameFault("no marker for " + location.ExploredName, hands_.glance());
}

void Errands::search(const Location& location) {
    // Once a search has begun the player stays, even if a new plan names another place. The places
    // are compared by address, so both pointers must lead into the same data.
    const bool staying = rules_.play.searchTicks > 0 || plan().location == &location;
    const auto event = staying ? planner_.nextSearch(location) : std::nullopt;
    // nextSearch() has three answers: nothing at all means leave, a null event means wander, and
    // any other event is pressed by its name.
    if (!event)
        return hands_.press(back);

    hands_.press(*event ? (*event)->ENam : "wander");
    hands_.pilot.wait(searchTime);
    // What the search brought may change the plan while the day stays the same, so the next call
    // of plan() has to ask the planner again.
    plan_.reset();
}

void Errands::answerInArea(const Sight& sight, const Location& location) {
    if (sight.find("The sun sets..."))
        return repeatOrClose(plan().location == &location);
    // The first event with options whose full text is on the screen decides the answer. A dialog
    // that matches none gets its first button.
    for (const Event* event : planner_.atlas().eventsAt(location))
        if (event->hasOptions && sight.find(event->WDesc))
            return hands_.press(planner_.choose(*event).title());
    hands_.answer(1);
}

} // namespace duskhold::player
