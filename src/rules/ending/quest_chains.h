#pragma once

#include <span>
#include <string_view>

namespace duskhold {

/// The flags that mark the way to one ending.
struct QuestChain {
    std::string_view label;
    std::span<const std::string_view> flags;
};

/// The seven chains, of endings 2 to 8.
std::span<const QuestChain> endingTable();

bool isQuestFlag(std::string_view flag);

} // namespace duskhold
