#pragma once

#include "player/playthrough.h"

#include <array>

namespace duskhold::player {

/// The fights of a new game that teach it.
inline constexpr std::size_t openingFights = 3;

/// The figures of one game that the table is made of.
struct Result {
    int ending;
    double days, daysTrained, daysRested, daysHurt, daysShort, fights, defeats;
    int lateBossesMet, lateBossesBeaten;          ///< Each counts at its first meeting only.
    std::array<FightNote, openingFights> opening; ///< The first fights,
    std::size_t openingFought;                    ///< of which the game came this far.
};

/// Plays the brief in a new, empty documents folder, which is removed afterwards.
Diary playInScratchFolder(Brief brief);

/// Plays every brief in a process of its own, `jobs` at a time, and gives the results in the same order. Throws when
/// any game met a fault or crashed; standard error then says which and why.
std::vector<Result> playAll(const std::vector<Brief>& briefs, int jobs);

} // namespace duskhold::player
