#pragma once

#include "rules/outlets.h"

namespace duskhold {

/// What the radio brings on that day; on most days, nothing.
std::optional<Broadcast> broadcastOn(double day);

/// The last day with a broadcast after `after`, up to `upTo` included; the table runs in the order of the days.
std::optional<int> latestBroadcastDay(double after, double upTo);

} // namespace duskhold
