#pragma once

#include "rules/exploration/area.h"

#include <functional>

namespace duskhold {

class Random;

/// The days that a survivor spends searching one area: the clock of fourteen searches, what each search turns up, and
/// the coming of dusk.
class Expedition {
public:
    Expedition(Rules& rules, Random& random, Area& area, std::function<void()> saveGame);

    /// The known name of the place and the hour: "Marina: 7AM".
    std::string locationLabel() const;

    bool isInPoorHealth() const;
    bool hasSearchesLeft() const;

    /// Moves the clock on by an hour. The first search of a day pays for the day.
    void beginSearch();

    /// Whether a search finds an event that the survivor has not seen before.
    bool rollToFind(const Event& event);

    /// Draws from the wander pool, which must not be empty. Null when the draw is a miss.
    const Event* wanderEvent();

    /// Whether the searches have run out or nothing is left to explore.
    bool isDayOver() const;

    /// Saves, winds the clock back and runs the day checker, if any search was made. True when that started an ending.
    bool endExplorationDay();

private:
    SessionRecord& session() const;

    Rules& rules_;
    Random& random_;
    Area& area_;
    std::function<void()> saveGame_;
};

} // namespace duskhold
