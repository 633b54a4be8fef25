#pragma once

namespace duskhold {

struct Game;
struct Transitions;

/// Makes every screen known to the engine under its name.
void addScenes(Game& game, Transitions& transitions);

} // namespace duskhold
