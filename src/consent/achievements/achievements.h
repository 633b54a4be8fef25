#pragma once

// Every achievement of the game, and what earns it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace duskhold {

struct Achievement {
    /// Stored with the player, and part of both stores' identifiers: it never changes.
    std::string_view key;
    std::string_view title;
    std::string_view description;
    std::string_view icon;

    std::string appleID() const { return "example.quillspark.duskhold." + std::string(key); }
    std::string googleID() const { return "duskhold_" + std::string(key); }
    std::string iconFile() const { return "images/image_" + std::string(icon) + ".png"; }
};

/// In the order of the achievements screen: deeds, conduct, endings.
std::span<const Achievement> allAchievements();

/// By either store's identifier; null when there is none.
const Achievement* achievementWithID(std::string_view id);

/// What the success of an event, or of one of its options, earns; null for most.
const Achievement* achievementForDeed(int eID, std::optional<int> eoID);

/// `ending` is 1 to 8.
const Achievement& endingAchievement(int ending);
const Achievement& virtueAchievement();
const Achievement& evilAchievement();

} // namespace duskhold
