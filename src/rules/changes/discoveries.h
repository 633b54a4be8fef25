#pragma once

#include "rules/changes/change_icon.h"

#include <optional>
#include <string_view>

namespace duskhold {

/// The icon that announces a found location, piece of gear, weapon, training or home improvement. Other flags have
/// none.
std::optional<ChangeIcon> discoveryIcon(std::string_view flag);

} // namespace duskhold
