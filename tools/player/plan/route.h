#pragma once

#include "player/plan/atlas.h"
#include "rules/session/skills.h"

#include <set>

namespace duskhold {
struct SessionRecord;
}

namespace duskhold::player {

/// What stands between a survivor and one ending, found by working backwards through the data: the flags that are
/// still to be set, and the levels of skill that the events which set them insist on.
struct Route {
    std::set<std::string, std::less<>> flags;
    PerSkill levels;
};

/// Where a flag has several sources, the route takes the one with the fewest events and the least to learn. It is
/// empty for an ending that no event leads to.
Route findRoute(const Atlas& atlas, const SessionRecord& session, int ending);

} // namespace duskhold::player
