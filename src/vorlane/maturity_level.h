#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace duskhold::vorlane {

/// The audience a player belongs to. It decides what a call home withholds and how ads are chosen.
enum class MaturityLevel { Children, Teens, Adults };

inline constexpr std::array<std::string_view, 3> maturityLevelNames{"children", "teens", "adults"};

constexpr std::string_view nameOf(MaturityLevel level) {
    return maturityLevelNames[static_cast<std::size_t>(level)];
}

constexpr std::optional<MaturityLevel> maturityLevelNamed(std::string_view name) {
    for (const auto level : {MaturityLevel::Children, MaturityLevel::Teens, MaturityLevel::Adults})
        if (nameOf(level) == name)
            return level;
    return std::nullopt;
}

} // namespace duskhold::vorlane
