#pragma once

// A test player. It plays the real game from the title screen to an ending, through the touches that a person would
// make. It reads the data and the session to plan, but never writes the session, rigs a roll or skips a screen.

#include "player/diary.h"
#include "player/style.h"

#include <filesystem>
#include <functional>

namespace duskhold::player {

struct Brief {
    std::filesystem::path documents;
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    int ending = 1; ///< The one to aim for.
    Style style = Style::Thorough;
    int slot = 1;               ///< Must be empty.
    bool skipEarlyGame = false; ///< The offer is only made in a folder that has seen an ending.
    int daysBetweenRestarts = 30;
    std::size_t fightsToPlay = 0; ///< Stops after this many fights; 0 plays on to an ending.

    /// Called when a day is over and saved, with what it was spent on.
    std::function<void(const SessionRecord& session, std::string_view spentOn)> onDusk;
};

/// Throws when the game shows its error dialog, loses progress over a restart, or leaves the player stuck. To miss the
/// ending aimed for is no fault.
Diary playThrough(const Brief& brief);

} // namespace duskhold::player
