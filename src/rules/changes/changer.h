#pragma once

#include "rules/changes/change_icon.h"
#include "rules/data/records.h"
#include "rules/session/skills.h"

#include <string_view>

namespace duskhold {

class Diagnostics;
class SceneRequests;
class SoundPlayer;
class SessionManager;
struct CombatHandOff;
struct GameData;
struct PlayState;
struct SessionRecord;

/// Which shortages make `attemptChanges` refuse a list. Days and health are major ones, supplies a minor one.
enum class FailOnValidation { Any, Major, None };

/// Applies change records to the session and collects an icon for each change the player sees. A screen calls
/// `clearBuffer`, makes its changes, and hands `getIconBuffer` to its result dialog. The icons outlast a fight, so the
/// skill points earned in it appear among those of its event.
class Changer {
public:
    Changer(SessionManager& sessions, CombatHandOff& handOff, PlayState& play, const GameData& data,
            Diagnostics& diagnostics, SoundPlayer& sounds, SceneRequests& scenes);

    /// False when the record is refused; the session is then untouched. Afterwards `inCombat` or `gameEnding` tell
    /// whether it has asked for another screen.
    bool makeChange(const ChangeRecord& record);

    /// Applies the whole list, or none of it when the survivor cannot afford it; `responseMessage` then says why.
    bool attemptChanges(const ChangeList& changes, FailOnValidation failOnValidation);

    /// Forgets the icons and the refusals.
    void clearBuffer();

    /// A copy, so that it can be shown after the next `clearBuffer`.
    ChangeIcons getIconBuffer() const { return icons_; }

    /// The refusals since `clearBuffer`, newest first, each ending with a line break.
    const std::string& responseMessage() const { return responseMessage_; }

    /// Whether a change since `clearBuffer` has made a step of a quest chain. Its result is written on the special
    /// page of the journal.
    bool madeQuestStep() const { return madeQuestStep_; }

private:
    /// Supplies, health or psyche: a quantity whose cap the game can move.
    struct Stock;

    SessionRecord& session();
    Stock stockOf(Resource resource);
    void addChangeIcon(std::string_view label, std::string_view picture, double amount);

    void changeQuantity(Quantity quantity, double amount);
    void changeSkill(Skill skill, double amount);
    bool changeCap(const Cap& cap, std::string_view item, double amount);
    void changeBounded(double& value, double cap, double amount, std::string_view label, std::string_view picture);
    void changeSupplies(double amount);
    void spendBombs(double amount);
    void changeSkillCap(Skill skill, double amount);
    void changeResourceCap(Resource resource, double amount);
    bool startEnding(const Value& number);
    void setFlag(const ChangeRecord& record);
    bool refuse(std::string_view message);

    SessionManager& sessions_;
    CombatHandOff& handOff_;
    PlayState& play_;
    const GameData& data_;
    Diagnostics& diagnostics_;
    SoundPlayer& sounds_;
    SceneRequests& scenes_;
    ChangeIcons icons_;
    std::string responseMessage_;
    bool madeQuestStep_ = false;
};

/// One list with one record for each item, in the order of first appearance, the amounts of equal items summed. Where
/// an amount is not a number, the later one replaces the earlier.
ChangeList consolidateChanges(const std::vector<ChangeList>& lists);

/// What a change of "supplies" really gives or takes: -1 costs 2, and 1 gives 3.
double scaledSupplies(double amount);

/// What a change of a skill really gives or takes: gains are doubled.
double scaledSkillChange(double amount);

} // namespace duskhold
