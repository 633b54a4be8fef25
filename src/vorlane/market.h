#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace duskhold::vorlane {

/// The store that a build targets. It decides the game services, the age wall, where packages are kept and which ad
/// networks may serve children, and it is named in reports and to the backend.
enum class Market { Apple, Google, Amazon, Samsung, None };

inline constexpr std::array<std::string_view, 5> marketNames{"apple", "google", "amazon", "samsung", "none"};

constexpr std::string_view nameOf(Market market) {
    return marketNames[static_cast<std::size_t>(market)];
}

constexpr std::optional<Market> marketNamed(std::string_view name) {
    for (std::size_t n = 0; n < marketNames.size(); ++n)
        if (marketNames[n] == name)
            return static_cast<Market>(n);
    return std::nullopt;
}

} // namespace duskhold::vorlane
