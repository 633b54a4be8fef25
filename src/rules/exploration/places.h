#pragma once

// What the survivor knows of a location, and whether they can set out for it.

#include <string>

namespace duskhold {

struct Location;
struct SessionRecord;

/// 0 for a location that a save from before its time does not hold.
double percentExplored(const SessionRecord& session, const Location& location);

/// A place goes by hearsay until some of it has been explored.
const std::string& knownName(const SessionRecord& session, const Location& location);
const std::string& knownDescription(const SessionRecord& session, const Location& location);

enum class Gate { Open, PoorHealth, NeedsBicycle, NeedsMotorcycle };

/// What, if anything, keeps the survivor from going there. A motorcycle does not stand in for the bicycle.
Gate gateTo(const SessionRecord& session, const Location& location);

} // namespace duskhold
