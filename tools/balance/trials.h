#pragma once

#include "player/playthrough.h"

namespace duskhold::player {

/// The figures of one game that the table is made of.
struct Result {
    int ending;
    double days, daysTrained, daysRested, daysHurt, daysShort, fights, defeats;
    int lateBossesMet, lateBossesBeaten; ///< Each counts at its first meeting only.
};

/// Plays the brief in a new, empty documents folder, which is removed afterwards.
Diary playInScratchFolder(Brief brief);

/// Plays every brief in a process of its own, `jobs` at a time, and gives the results in the same order. Throws when
/// any game met a fault or crashed; standard error then says which and why.
std::vector<Result> playAll(const std::vector<Brief>& briefs, int jobs);

} // namespace duskhold::player
