#pragma once

#include "engine/display/group.h"

#include <set>

namespace duskhold {

/// Every achievement, earned or not, on a panel over the whole game. It removes itself when it is closed.
class AchievementsScreen : public Group {
public:
    using Keys = std::set<std::string, std::less<>>;

    static constexpr const char* trophy = "gamecenter/gamecentergoogle.png";

    AchievementsScreen(Engine& engine, const Keys& unlocked);
};

} // namespace duskhold
