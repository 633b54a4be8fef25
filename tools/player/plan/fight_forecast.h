#pragma once

#include "rules/data/game_data.h"
#include "rules/session.h"

#include <map>

namespace duskhold {
class Diagnostics;
}

namespace duskhold::player {

/// Tells what a fight will cost by playing it through a few times in the mind, with a stand-in for the survivor and
/// dice of its own. The game's session and random source are never touched.
class FightForecast {
public:
    FightForecast(const GameData& data, const SessionRecord& session, Diagnostics& diagnostics)
        : data_(data), session_(session), diagnostics_(diagnostics) {}

    /// The health that it takes to win the fight which a condition or a change names, such as "ByTemplate" "48".
    double wounds(const std::string& kind, const std::string& value, int locationID);

private:
    SessionRecord standIn() const;
    double rehearse(const std::string& kind, const std::string& value, int locationID) const;

    const GameData& data_;
    const SessionRecord& session_;
    Diagnostics& diagnostics_;

    /// A forecast holds until the survivor's way of fighting has changed by enough to matter.
    std::array<int, 5> form_{};
    std::map<std::pair<std::string, int>, double> known_;
};

} // namespace duskhold::player
