#pragma once

#include <string_view>

namespace duskhold {

class Console;
struct Game;

/// Carries out one line typed into the console. Its first word is the command and its second the argument, in either
/// case. "crash unhandled" throws, as it is meant to.
void runConsoleCommand(Game& game, Console& console, std::string_view line);

} // namespace duskhold
