#pragma once

#include "rules/data/records.h"

#include <string_view>

namespace duskhold {

class Diagnostics;
class PlayerMessages;
class SoundPlayer;
class SceneRequests;
class Random;
class SessionManager;
struct CombatHandOff;
struct GameData;
struct PlayState;

/// A success check tells the player the outcome of each test; a view check is silent, and starts no fight.
enum class CheckType { Success, View };

/// `Combat`: the condition has started a fight, whose outcome decides it.
enum class CheckResult { Failed, Passed, Combat };

/// The percent chance of a challenge for a skill this far above its level: 75 at par. A point short costs four times
/// what a point to spare gives, and nothing is ever certain.
double challengeChance(double lead);

/// Tests the survivor against the conditions of events and options, and counts the skill checks that succeed.
class Checker {
public:
    Checker(SessionManager& sessions, CombatHandOff& handOff, const PlayState& play, const GameData& data,
            Random& random, Diagnostics& diagnostics, PlayerMessages& messages, SoundPlayer& sounds,
            SceneRequests& scenes);

    /// A condition that makes no sense is reported, and fails.
    CheckResult checkEventCondition(const ConditionRecord& condition, CheckType checkType);

    /// Whether an event or option may be seen. The first condition that fails ends the test.
    bool passesViewConditions(const ConditionList& conditions);

private:
    /// The outcome of one test, and what to tell the player about it, if anything.
    struct Verdict {
        CheckResult result;
        std::string notice;

        /// With the notice "`subject` PASSED" or "`subject` FAILED".
        static Verdict of(std::string_view subject, bool passed);
    };

    Verdict test(const ConditionRecord& condition, CheckType checkType);
    Verdict hasMinimum(const std::string& item, const std::optional<MinimumItem>& tested, double minimum);
    Verdict challengeSkill(const std::string& item, const std::optional<MinimumItem>& tested, double level);
    Verdict checkEvent(const std::string& flag, const std::string& expected);
    Verdict passesCombat(const std::string& item, std::optional<FightKind> kind, const std::string& value);
    Verdict error(std::string_view message);

    SessionManager& sessions_;
    CombatHandOff& handOff_;
    const PlayState& play_;
    const GameData& data_;
    Random& random_;
    Diagnostics& diagnostics_;
    PlayerMessages& messages_;
    SoundPlayer& sounds_;
    SceneRequests& scenes_;
};

} // namespace duskhold
