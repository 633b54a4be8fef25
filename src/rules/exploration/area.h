#pragma once

#include "rules/data/records.h"

#include <string_view>

namespace duskhold {

struct Rules;
struct SessionRecord;

/// How a unique event stands with the survivor.
enum class EventState {
    Completed,
    Seen,           ///< Met before, and still open: a search finds it for certain.
    Unseen,         ///< Open, and yet to be found.
    BehindCritical, ///< Locked until the location's critical events are completed.
    Hidden,         ///< Locked by its own conditions.
};

/// One location on one visit: its events, split into those with an icon and those met by wandering, and how far the
/// survivor has come with them.
class Area {
public:
    /// Entering the secret location makes all its events playable again.
    Area(Rules& rules, const Location& location);

    const Location& location() const { return location_; }
    const std::vector<const Event*>& uniqueEvents() const { return uniqueEvents_; }
    const std::vector<const Event*>& wanderPool() const { return wanderPool_; }

    bool hasPendingSequentialEvents() const;

    /// The state of each unique event, in order. It tests their conditions, so ask once for each refresh. A flag that
    /// the session lacks is reported in the caller's name, and the list stops short of its event.
    std::vector<EventState> eventStates(std::string_view caller);

    /// The percentage as last stored.
    double explored() const;

    /// Stores the share of the unique events that are completed, unless an ending has started.
    void updateExploredPercent();

private:
    SessionRecord& session() const;
    EventState stateOf(const Event& event, bool pending);

    Rules& rules_;
    const Location& location_;
    std::vector<const Event*> uniqueEvents_;
    std::vector<const Event*> wanderPool_;
};

} // namespace duskhold
