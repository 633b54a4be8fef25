#pragma once

#include "rules/changes/change_icon.h"

#include <optional>
#include <span>
#include <string_view>

namespace duskhold {

enum class DiscoveryKind { Location, Gear, Weapon, Training, HomeImprovement };

/// Something that can be found, and the words that announce it.
struct Discovery {
    std::string_view flag;
    std::string_view label;
};

std::span<const Discovery> discoveriesOf(DiscoveryKind kind);

/// The icon that announces a found location, piece of gear, weapon, training or home improvement. Other flags have
/// none.
std::optional<ChangeIcon> discoveryIcon(std::string_view flag);

} // namespace duskhold
