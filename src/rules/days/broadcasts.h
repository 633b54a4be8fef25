#pragma once

#include "rules/presenter.h"

namespace duskhold {

/// What the radio brings on that day; on most days, nothing.
std::optional<Broadcast> broadcastOn(double day);

} // namespace duskhold
