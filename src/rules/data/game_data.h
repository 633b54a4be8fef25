#pragma once

#include "base/log.h"
#include "rules/data/records.h"

#include <functional>
#include <string_view>

namespace duskhold {

/// The game's content: the rows of the nine data files, in file order. It is read once and never changes, so pointers
/// to its rows stay good.
struct GameData {
    std::vector<Event> events;
    std::vector<EventOption> eventOptions;
    std::vector<Location> locations;
    std::vector<Item> items;
    std::vector<TrainingOpportunity> trainingOpportunities;
    std::vector<HomeImprovement> homeImprovements;
    std::vector<Monster> monsters;
    std::vector<CombatTemplate> combatTemplates;
    std::vector<Ending> endings;

    /// What could not be read, each naming its file, row and element.
    std::vector<std::string> problems;

    /// Null when there is no such row.
    const Location* findLocation(int locationID) const;

    std::vector<const EventOption*> optionsOf(const Event& event) const;
};

/// Gives the content of an asset such as "data/Event.xml", or nothing when it cannot be read.
using AssetReader = std::function<std::optional<std::string>(std::string_view path)>;

/// What becomes of a row that lacks an element or has text where a number belongs. Only the validator wants it.
enum class FaultyRows { Drop, Keep };

GameData loadGameData(const AssetReader& read, FaultyRows faultyRows = FaultyRows::Drop);

/// Shows what could not be read of the data files in one error dialog. Does nothing when all was well.
void reportDataProblems(const GameData& data, const Log& printAndPop);

} // namespace duskhold
