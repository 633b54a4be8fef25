#pragma once

#include "rules/session.h"

#include <vector>

namespace duskhold::player {

struct FightNote {
    int templateID = 0; ///< 0 for a generated fight.
    bool won = false;
    double healthLeft = 0; ///< The survivor's health afterwards, as a share of its most.
};

/// How one play-through went.
struct Diary {
    static constexpr double fewSupplies = 15;

    /// As the ending screen left it; `stats.endingID` is the ending reached.
    SessionRecord last;

    std::vector<FightNote> fights;
    int restarts = 0;
    int daysHurt = 0;  ///< Ended with less than half of the survivor's health.
    int daysShort = 0; ///< Ended with fewer than `fewSupplies`.

    int ending() const { return static_cast<int>(last.stats.endingID); }
};

} // namespace duskhold::player
