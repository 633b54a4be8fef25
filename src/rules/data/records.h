#pragma once

// The rows of the nine data files, which docs/content.md describes for writers. A field has the name of its element.
// An optional text that a row leaves out is empty.

#include "rules/changes/change_words.h"
#include "rules/data/condition_words.h"
#include "rules/data/data_words.h"
#include "rules/value.h"

#include <optional>
#include <string>
#include <vector>

namespace duskhold {

/// One effect: `{"supplies", -2}`, `{"foundRadio", "true"}`. Its item is parsed as it is made.
struct ChangeRecord {
    ChangeRecord() = default;
    ChangeRecord(std::string theItem, Value theChange = {})
        : item(std::move(theItem)), change(std::move(theChange)), target(changeTargetOf(item)) {}

    std::string item; ///< As stored: the flag's name, and the word in messages.
    Value change;
    ChangeTarget target;

    friend bool operator==(const ChangeRecord&, const ChangeRecord&) = default;
};

/// One test: `{"HasMinimum", "lockpicking", "20"}`. Its kind is parsed as it is made.
struct ConditionRecord {
    ConditionRecord() = default;
    ConditionRecord(std::string type, std::string item, std::string value)
        : CTyp(std::move(type)), CItm(std::move(item)), CVal(std::move(value)), kind(conditionKindNamed(CTyp)),
          minimum(minimumItemNamed(CItm)), fight(fightKindNamed(CItm)) {}

    std::string CTyp; ///< As stored, for messages.
    std::string CItm;
    std::string CVal;

    // The words parsed once, each nothing for a word that the game does not know as such.
    std::optional<ConditionKind> kind;
    std::optional<MinimumItem> minimum; ///< What a "HasMinimum" or a "ChallengeSkill" tests.
    std::optional<FightKind> fight;     ///< What a "PassesCombat" starts.
};

using ChangeList = std::vector<ChangeRecord>;
using ConditionList = std::vector<ConditionRecord>;

/// What an event and one of its options have in common: both are tested, and then succeed or fail.
struct Encounter {
    int EID = 0;
    std::string WDesc; ///< The text of success, or the introduction of an event with options.
    std::string FDesc; ///< The text of failure.
    ConditionList ConditionToView;
    ConditionList ConditionToSucceed;
    ChangeList ChangeOnSuccess;
    ChangeList ChangeOnFailure;
};

struct Event : Encounter {
    int TID = 0; ///< Tracking id, for testers' reports.
    int LID = 0; ///< Its location.
    std::string ENam;
    bool IsU = false;   ///< Unique: it has an icon of its own. The others are met by wandering.
    bool IsS = false;   ///< Critical: the rest of its location waits until it is completed.
    double Trig = 0;    ///< The base of its chance to be found, in percent.
    std::string SEDone; ///< Its completed flag.
    std::string SEView; ///< Its viewed flag.
    bool hasOptions = false;
};

struct EventOption : Encounter {
    int EOID = 0;
    std::string EONam;
};

struct Location {
    int LocationID = 0;
    std::string ExploredName;
    std::string UnexploredName;
    std::string ExploredDescription;
    std::string UnexploredDescription;
    std::string Explored; ///< Its key in the session's `locations`.
    std::string Found;
    std::string Danger;
    Vehicle RequiredVehicle = Vehicle::None;
    double xCoord = 0;
    double yCoord = 0;
    std::string BackgroundImage; ///< Optional.
};

struct Item {
    int ItemID = 0;
    std::string ItemName;
    std::string ItemDescription;
    std::string ItemPicturePath;
    int ItemOrder = 0;
    ItemType Type = ItemType::Weapon;
    std::string Found;
};

struct TrainingOpportunity {
    int TrainingOpportunityID = 0;
    std::string TrainingOpportunityName;
    std::string TrainingOpportunityDescription;
    std::string TrainMessage;
    std::string Found;
    ConditionList ConditionToSucceed; ///< Kept with the training, never tested.
    ChangeList ChangeOnSuccess;
};

struct HomeImprovement {
    int HomeImprovementID = 0;
    std::string ImprovementName;
    std::string ImprovementDescription;
    std::string ImprovementImagePath;
    std::string Found;
    ChangeList ChangeOnSuccess;
};

struct Monster {
    int MonsterID = 0;
    std::string MonsterName;
    duskhold::Brain Brain = duskhold::Brain::Zombie;
    int HealthLow = 0;
    int HealthHigh = 0;
    int SpeedLow = 0;
    int SpeedHigh = 0;
    int DamageLow = 0;
    int DamageHigh = 0;
    int Skill = 0;
    std::string ImagePath;
    int DifficultyLevel = 0;
    double DifficultyRating = 0;
};

struct TemplateMonster {
    int MonsterID = 0;
    std::optional<double> StartDistance;
    std::optional<double> StartX; ///< Percent of the visible width.
};

/// A scripted fight.
struct CombatTemplate {
    int TrackingID = 0;
    std::string CombatTitle;
    std::string CombatMessage;
    std::string CombatBackground;                          ///< Optional.
    FightMusic CombatMusic = FightMusic::Normal;           ///< Optional.
    std::vector<TemplateMonster> CombatTemplateHasMonster; ///< The fight reports a template without any.
};

/// Row n is ending n, so an incomplete row keeps its place; the ending screen reports what it lacks.
struct Ending {
    std::string EndingTitle;
    std::string EndingDescription;
    std::string EndingBackground;
};

} // namespace duskhold
