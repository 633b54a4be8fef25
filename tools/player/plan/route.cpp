/*
 * Works backwards from the flag of an ending through the events that set it, and gathers the flags
 * and skill levels still missing. Search calls itself in a ring: routeTo remembers answers,
 * shortestTo weighs the sources of a flag, and routeThrough joins the routes to what one choice
 * demands. The remembered answers last for one findRoute call.
 */
#include "player/plan/route.h"

#include "base/number.h"
#include "rules/data/game_data.h"
#include "rules/flag_names.h"
#include "rules/session.h"

#include <numeric>

namespace duskhold::player {
namespace {

// A level weighs as much as a flag: two flags and one skill at 20 make 22.
double lengthOf(const Route& route) {
    return std::accumulate(route.levels.values.begin(), route.levels.values.end(),
                           static_cast<double>(route.flags.size()));
}

void join(Route& route, const Route& other) {
    // Needs are shared, not added up: a flag wanted twice counts once, and levels of 20 and 30 in
    // one skill become 30.
    route.flags.insert(other.flags.begin(), other.flags.end());
    for (const SkillInfo& info : skillTable)
        route.levels[info.skill] = std::max(route.levels[info.skill], other.levels[info.skill]);
}

class Search {
public:
    Search(const Atlas& atlas, const SessionRecord& session) : atlas_(atlas), session_(session) {}

    /// Nothing when the flag cannot be had. A flag that is being searched for counts as such, which breaks circles.
    const std::optional<Route>& routeTo(const std::string& flag) {
        // A new entry stays empty until its search returns. The map keeps entries in place while
        // deeper searches add others, so the reference stays good.
        const auto [entry, isNew] = routes_.try_emplace(flag);
        if (isNew)
            entry->second = session_.events.isSet(flag) ? Route{} : shortestTo(flag);
        return entry->second;
    }

private:
    std::optional<Route> shortestTo(const std::string& flag) {
        std::optional<Route> shortest;
        // Sources without a route drop out, and on equal length the earlier one stays.
        for (const Choice& source : atlas_.sourcesOf(flag))
            if (auto route = routeThrough(source); route && (!shortest || lengthOf(*route) < lengthOf(*shortest)))
                shortest = std::move(route);
        if (shortest)
            shortest->flags.insert(flag);
        return shortest;
    }

    std::optional<Route> routeThrough(const Choice& choice) {
        // An event that is already done offers no way to set a flag any more.
        if (session_.events.isSet(choice.event->SEDone))
            return std::nullopt;

        Route route;
        std::vector<std::string> needed = flagsToReach(*choice.event);
        for (const ConditionList* conditions :
             {&choice.event->ConditionToView, &choice.record().ConditionToView, &choice.record().ConditionToSucceed}) {
            for (const ConditionRecord& condition : *conditions) {
                if (condition.kind == ConditionKind::CheckEvent && condition.CVal == "true")
                    needed.push_back(condition.CItm);
                else if (const auto skill = skillNamed(condition.CItm);
                         skill && condition.kind == ConditionKind::HasMinimum)
                    route.levels[*skill] = parseNumber(condition.CVal).value();
            }
        }
        for (const std::string& flag : needed) {
            const std::optional<Route>& part = routeTo(flag);
            if (!part)
                return std::nullopt;
            join(route, *part);
        }
        return route;
    }

    /// The place, the vehicle that gets there, and its critical events.
    std::vector<std::string> flagsToReach(const Event& event) const {
        const Location& location = *atlas_.data.findLocation(event.LID);
        std::vector<std::string> flags{location.Found};
        if (location.RequiredVehicle == Vehicle::Bicycle)
            flags.emplace_back(flag::foundBicycle);
        if (location.RequiredVehicle == Vehicle::Motorcycle)
            flags.emplace_back(flag::foundMotorcycle);
        // An event with IsS set skips this, or such events would wait for each other and for
        // themselves.
        for (const Event* other : atlas_.eventsAt(location))
            if (other->IsU && other->IsS && !event.IsS)
                flags.push_back(other->SEDone);
        return flags;
    }

    const Atlas& atlas_;
    const SessionRecord& session_;
    std::map<std::string, std::optional<Route>> routes_;
};

} // namespace

Route findRoute(const Atlas& atlas, const SessionRecord& session, int ending) {
    // An ending whose flag is already set gives the same empty route as one out of reach.
    return Search(atlas, session).routeTo(endingFlag(ending)).value_or(Route{});
}

} // namespace duskhold::player
