#pragma once

#include <array>
#include <string_view>

namespace duskhold::player {

enum class Style {
    Thorough,  ///< Explores, trains and rests its way to the ending it aims for.
    Untrained, ///< The same, but never spends a day on training.
    Homebody,  ///< Finds the bed and stays in it.
    Tapper,    ///< Taps whatever can be tapped, at random.
    Newcomer,  ///< Untrained, and in a fight only ever taps the nearest monster, as someone new to the game would.
};

inline constexpr std::array<std::string_view, 5> styleNames{"thorough", "untrained", "homebody", "tapper", "newcomer"};

constexpr std::string_view nameOf(Style style) {
    return styleNames[static_cast<std::size_t>(style)];
}

} // namespace duskhold::player
