#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

struct Encounter;
struct GameData;

/// A writer's mistake in an event or an option.
struct Finding {
    enum class Shown { InDialog, InReport, InBoth };

    std::string message;
    Shown shown = Shown::InBoth;
};

/// The mistakes in the events, then those in the options, in file order.
std::vector<Finding> validateEvents(const GameData& data);

/// The flags that the code names but that no data file does: a discovery never announced, a quest step never made,
/// a preset that sets what nothing reads.
std::vector<Finding> validateNamedFlags(const GameData& data);

/// Whether success or failure changes that flag.
bool changesFlag(const Encounter& encounter, std::string_view flag);

} // namespace duskhold
