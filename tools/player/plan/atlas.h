#pragma once

#include "rules/exploration/encounter_engine.h"

#include <map>
#include <span>

namespace duskhold {
struct GameData;
}

namespace duskhold::player {

/// The game's data, indexed by the questions that a planner asks of it.
class Atlas {
public:
    explicit Atlas(const GameData& data);

    std::span<const Event* const> eventsAt(const Location& location) const;

    /// The event's options, or the event itself when it has none.
    std::span<const Choice> choicesOf(const Event& event) const { return choices_.at(&event); }

    /// The choices in events with an icon whose success sets the flag. An ending counts as a flag: see `endingFlag`.
    std::span<const Choice> sourcesOf(const std::string& flag) const;

    const GameData& data;

private:
    std::map<int, std::vector<const Event*>> events_;
    std::map<const Event*, std::vector<Choice>> choices_;
    std::map<std::string, std::vector<Choice>> sources_;
};

std::string endingFlag(int ending);

} // namespace duskhold::player
