#pragma once

namespace duskhold {

class Group;
struct Game;

/// Adds the cup in the home's bottom right corner, through which the player signs in to game services, signs out, and
/// looks at the achievements. Without game services there is none.
void addAchievementsIcon(Game& game, Group& view);

} // namespace duskhold
