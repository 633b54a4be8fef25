/*
 * Reads the session to tell how a location is presented and whether the survivor can set out for
 * it. A single stored percentage decides between the unexplored and explored wordings, and a
 * location without one counts as 0.
 */
#include "rules/exploration/places.h"

#include "rules/data/records.h"
#include "rules/flag_names.h"
#include "rules/session.h"

namespace duskhold {

double percentExplored(const SessionRecord& session, const Location& location) {
    const auto found = session.locations.find(location.Explored);
    return found == session.locations.end() ? 0 : found->second;
}

// Returns a reference into the location, which must therefore outlive the result.
const std::string& knownName(const SessionRecord& session, const Location& location) {
    return percentExplored(session, location) == 0 ? location.UnexploredName : location.ExploredName;
}

const std::string& knownDescription(const SessionRecord& session, const Location& location) {
    return percentExplored(session, location) == 0 ? location.UnexploredDescription : location.ExploredDescription;
}

Gate gateTo(const SessionRecord& session, const Location& location) {
    // Tested first, so poor health is what gets reported even when the vehicle is missing too.
    if (session.survivor.physicalHealth < 2 || session.survivor.mentalHealth < 2)
        return Gate::PoorHealth;
    switch (location.RequiredVehicle) {
    case Vehicle::Bicycle: return session.events.isSet(flag::foundBicycle) ? Gate::Open : Gate::NeedsBicycle;
    case Vehicle::Motorcycle: return session.events.isSet(flag::foundMotorcycle) ? Gate::Open : Gate::NeedsMotorcycle;
    case Vehicle::None: break;
    }
    return Gate::Open;
}

} // namespace duskhold
