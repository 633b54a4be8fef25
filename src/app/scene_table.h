#pragma once

namespace duskhold {

struct Game;

/// Makes every screen known to the engine under its name.
void addScenes(Game& game);

} // namespace duskhold
