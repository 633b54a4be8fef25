/*
 * Sorts one location's events into two lists, and works out from the session's flags how each
 * unique event stands and how much is explored. The lists hold pointers, while progress itself
 * lives in the session, so states are worked out anew at each call. The explored percentage is
 * different: it is stored, and reading it back does not recompute it.
 */
#include "rules/exploration/area.h"

#include "rules/exploration/places.h"
#include "rules/outlets.h"
#include "rules/rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold {

namespace {

constexpr int replayableLocation = 19;

} // namespace

// The location and rules.data.events must outlive the area and stay in place, since it keeps a
// reference and pointers to them.
Area::Area(Rules& rules, const Location& location) : rules_(rules), location_(location) {
    for (const Event& event : rules.data.events) {
        if (event.LID != location.LocationID)
            continue;
        if (event.LID == replayableLocation) {
            // With these two values an open event here comes out as Seen, not Unseen.
            session().events.set(event.SEDone, false);
            session().events.set(event.SEView, true);
        }
        (event.IsU ? uniqueEvents_ : wanderPool_).push_back(&event);
    }
}

// Here and in the icons' states only the boolean false means "not done". Data that stores the text "false" in a
// completed flag thereby closes the event without its counting as explored.
bool Area::hasPendingSequentialEvents() const {
    return std::ranges::any_of(
        uniqueEvents_, [&](const Event* event) { return event->IsS && session().events.holds(event->SEDone, false); });
}

std::vector<EventState> Area::eventStates(std::string_view caller) {
    const auto isInSession = [&](std::string_view element, const std::string& flag) {
        const bool known = session().events.contains(flag);
        if (!known)
            rules_.diagnostics.printAndPop(
                fmt::format("\n{}: !!!ERROR!!!: {} is nil, is it in session? -> _G.sessionManager.session.events.{}\n",
                            caller, element, flag));
        return known;
    };

    const bool pending = hasPendingSequentialEvents();
    std::vector<EventState> states;
    for (const Event* event : uniqueEvents_) {
        // Stopping, rather than skipping the event, keeps the list aligned with uniqueEvents_:
        // state i belongs to event i, though the last events may have none.
        if (!isInSession("SEDone", event->SEDone) || !isInSession("SEView", event->SEView))
            break;
        states.push_back(stateOf(*event, pending));
    }
    return states;
}

EventState Area::stateOf(const Event& event, bool pending) {
    if (!session().events.holds(event.SEDone, false))
        return EventState::Completed;

    const bool visible = rules_.checker.passesViewConditions(event.ConditionToView);
    // Critical events do not wait for one another, but the other events wait for them all.
    if (visible && (event.IsS || !pending))
        return session().events.isSet(event.SEView) ? EventState::Seen : EventState::Unseen;
    // An open critical event makes pending true by itself, so one whose own conditions fail comes
    // out as BehindCritical, not Hidden.
    return pending ? EventState::BehindCritical : EventState::Hidden;
}

double Area::explored() const {
    return percentExplored(session(), location_);
}

void Area::updateExploredPercent() {
    if (rules_.play.gameEnding)
        return;
    const auto done =
        std::ranges::count_if(uniqueEvents_, [&](const Event* event) { return session().events.isSet(event->SEDone); });
    // Multiplying first keeps the whole-number division useful: 1 of 3 gives 33, and 100 is
    // reached only when all are done. A location without unique events gets 0.
    const auto percent = uniqueEvents_.empty() ? 0 : 100 * done / std::ssize(uniqueEvents_);
    session().locations[location_.Explored] = static_cast<double>(percent);
}

SessionRecord& Area::session() const {
    return rules_.sessionManager.session.value();
}

} // namespace duskhold
