#pragma once

#include "rules/exploration/encounter_engine.h"

namespace duskhold {

struct Game;

/// The mail with which a tester reports a fault in an event: who, where, and the event or option last met, if any.
std::string issueReport(const Game& game, const Location& location, const std::optional<Choice>& savedEvent);

} // namespace duskhold
