#pragma once

#include "base/log.h"
#include "rules/data/game_data.h"

#include <filesystem>

namespace duskhold {

class Random;

/// The writers' tool, behind the hub's BuildSession button and the command duskhold-generate.
struct SessionBuilder {
    AssetReader read;
    std::filesystem::path folder; ///< Where its three files go.

    /// False when the file cannot be written.
    std::function<bool(const std::filesystem::path& file, std::string_view text)> write;
    Log print;
    Log printAndPop;

    /// Reads the data files afresh, checks the events for mistakes, and writes the sessions that follow from them
    /// ("sessionVars.txt"), the findings ("sessionVarsErrors.txt") and the flags ("sessionVarsDebug.txt"). Returns all
    /// that is wrong with the data, wherever it was reported.
    std::vector<std::string> createSessionList(Random& random) const;
};

} // namespace duskhold
