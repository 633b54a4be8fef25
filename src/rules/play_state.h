#pragma once

namespace duskhold {

/// What the screens carry from one to the next without saving it.
struct PlayState {
    /// The LocationID of the place being explored.
    int exploreAreaID = 1;

    /// The searches used on the current exploration day.
    int searchTicks = 0;

    /// The days spent since the day checker last ran. A day that costs more than one can step over a radio day, whose
    /// broadcast then comes at the next check.
    double daysSinceDayCheck = 0;

    /// An ending has started. The home hub clears it.
    bool gameEnding = false;
    int gameEndingToPlay = 0;
};

} // namespace duskhold
