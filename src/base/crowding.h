#pragma once

#include "base/geometry.h"

#include <span>

namespace duskhold {

/// Of the places where something could go, best first, the first that covers nothing taken; in a crowd, the one that
/// covers least. There must be at least one.
Box clearestPlace(std::span<const Box> places, std::span<const Box> taken);

} // namespace duskhold
