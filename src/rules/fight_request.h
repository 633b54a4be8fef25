#pragma once

// How a change or a condition starts a fight.

#include <optional>
#include <string>
#include <string_view>

namespace duskhold {

class Diagnostics;
class SceneRequests;
struct CombatHandOff;
struct GameData;

/// Changes and conditions word what they say about a fight's value differently. All but `missingPart` are followed by
/// what was found.
struct FightWording {
    std::string_view logPrefix;
    std::string_view notANumber;
    std::string_view wrongPartCount;
    std::string_view missingPart; ///< May name the parts as "{0}" and "{1}".
    std::string_view badDifficulty;
};

/// Starts the fights of one area. A fight that could not be fought, for want of monsters, is refused here, so that
/// the story goes on as if the condition had failed.
struct FightRequest {
    CombatHandOff& handOff;
    Diagnostics& diagnostics;
    SceneRequests& scenes;
    const GameData& data;
    int exploreAreaID;
    FightWording wording;

    /// `value` is a template's number. Both are false, and leave the hand-off as it was, after reporting a bad value.
    bool byTemplate(std::string_view value) const;

    /// `value` is a level cap and a difficulty or budget: "3|hard", "3|45".
    bool byDifficulty(std::string_view value) const;
};

/// The budget of an "easy", "medium" or "hard" fight in an area; nothing for another word, or an area without a base.
std::optional<double> determineDifficulty(std::string_view level, int exploreAreaID);

} // namespace duskhold
