#pragma once

namespace duskhold {

class Group;
struct Game;

/// Adds what testers have in the hub: the report mail, the two developer outputs, the two presets and the launcher.
void addTestersTools(Game& game, Group& view);

} // namespace duskhold
