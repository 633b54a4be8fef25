#pragma once

// The whole state of one survivor's play-through. The initial values are those of a new survivor. Every quantity is a
// double: supplies and explosives are spent in fractions, and a save may hold any number.

#include "rules/session/flags.h"
#include "rules/session/skills.h"
#include "rules/session/weapons.h"

#include <map>
#include <string>

namespace duskhold {

inline constexpr int slotCount = 3;
inline constexpr std::string_view unknownAvatar = "images/avatar_unknown_1.jpg";

/// What the ending screen shows.
struct Stats {
    double highScore = 0; ///< Above 0 once the play-through is finished.
    std::string scoreGrade = "None";
    std::string ending = "None";
    double endingID = 0;
    PerSkill skillSuccess; ///< Minimums met and challenges won; saved as "meleeSuccess" and so on.
    double enemiesKilled = 0;
    double defeated = 0;
    double explosivesThrown = 0;
    double firearmsShot = 0;
    double meleeSwung = 0;
    double wasHit = 0;
    double explored = 0;
    double wandered = 0;
    double trained = 0;
    double rested = 0;
    double mentalHealthFail = 0;
    double mentalHealthSuccess = 0;

    friend bool operator==(const Stats&, const Stats&) = default;
};

/// Which screens have shown this survivor their help pictures.
struct HelpScreens {
    bool home = false;
    bool citymap = false;
    bool combat = false;
    bool exploration = false;

    friend bool operator==(const HelpScreens&, const HelpScreens&) = default;
};

struct Maxes {
    PerSkill maxSkill = PerSkill::all(100);
    double maxMasteryLevel = 100;
    double maxPhysicalLevel = 100;
    double maxMentalLevel = 100;
    double maxSuppliesLevel = 200;

    friend bool operator==(const Maxes&, const Maxes&) = default;
};

struct Survivor {
    std::string name = "Ghost";
    std::string avatar{unknownAvatar}; ///< Relative to the assets.
    double physicalHealth = 60;
    double mentalHealth = 60;
    Maxes maxes;
    PerSkill skills = PerSkill::of({.melee = 15,
                                    .firearms = 15,
                                    .grappling = 10,
                                    .lockpicking = 10,
                                    .explosives = 15,
                                    .engineering = 10,
                                    .perception = 10,
                                    .computers = 10,
                                    .stealth = 10});

    friend bool operator==(const Survivor&, const Survivor&) = default;
};

struct SessionRecord {
    int slot = 0;        ///< 1 to 3 once the survivor has been created; names the file of every save.
    double scoreMod = 1; ///< The difficulty's factor on the final score.
    bool gameFinished = false;
    double daysLeft = 180;
    double daysPlayed = 0;
    double meleeCount = 0; ///< Credit towards the next skill point earned in a fight.
    double rangedCount = 0;
    double supplies = 10;
    double explosivesMinor = 0; ///< C4
    double explosivesMajor = 0; ///< TNT
    MeleeWeapon lastMeleeWeapon = MeleeWeapon::Hammer;
    Gun lastGunWeapon = Gun::Pistol;
    Explosive lastExplosiveWeapon = Explosive::C4;
    Stats stats;
    HelpScreens helpscreens;
    std::map<std::string, double, std::less<>> locations; ///< Percent explored, by a location's `Explored` key.
    Flags events;
    Survivor survivor;
    std::optional<bool> foundArea51; ///< Whether the city map was last opened in debug mode. Only saves hold it.

    /// What a loaded save held beyond the fields above, as JSON text, so that the next save keeps it.
    std::string unknownFields;

    friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

/// What the survivor's gear adds to a skill: 0, 5, 10 or 15.
double skillItemBonuses(const SessionRecord& session, Skill skill);

} // namespace duskhold
