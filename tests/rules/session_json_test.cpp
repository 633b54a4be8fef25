/*
 * Pins the JSON form of a save by decoding a handwritten one, encoding it again and comparing. The
 * other tests patch a copy of that save to see which departures decodeSession accepts, which it
 * replaces with defaults and which make it return nothing.
 */
#include "rules/session/session_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

using Json = nlohmann::json;

/// A save written by hand, so that the stored names are pinned and not merely read back.
const Json savedSurvivor = Json::parse(R"({
    "slot": 2, "scoreMod": 0.8, "gameFinished": true, "daysLeft": 101, "daysPlayed": 79, "meleeCount": 3,
    "rangedCount": 4.5, "supplies": 12.67, "explosivesMinor": 0.3, "explosivesMajor": 6,
    "lastMeleeWeapon": "Baseball bat", "lastGunWeapon": "Assault Rifle", "lastExplosiveWeapon": "TNT",
    "foundArea51": false,
    "stats": {
        "highScore": 12340, "scoreGrade": "D", "ending": "Slack Water", "endingID": 5, "lockpickingSuccess": 1,
        "computersSuccess": 2, "engineeringSuccess": 3, "stealthSuccess": 4, "perceptionSuccess": 5,
        "grapplingSuccess": 6, "firearmsSuccess": 7, "meleeSuccess": 8, "explosivesSuccess": 9, "enemiesKilled": 10,
        "defeated": 11, "explosivesThrown": 12, "firearmsShot": 13, "meleeSwung": 14, "wasHit": 15, "explored": 16,
        "wandered": 17, "trained": 18, "rested": 19, "mentalHealthFail": 20, "mentalHealthSuccess": 21},
    "helpscreens": {"home": true, "citymap": false, "combat": true, "exploration": false},
    "locations": {"marinaExplored": 40},
    "events": {"viewed1": true, "completed1": "true", "viewed2": false, "completed2": "false"},
    "survivor": {
        "name": "Zoë", "avatar": "images/avatar_female_1.jpg", "physicalHealth": 33.5, "mentalHealth": 44,
        "maxes": {
            "maxSkillMelee": 91, "maxSkillFirearms": 92, "maxSkillGrappling": 93, "maxSkillExplosives": 94,
            "maxSkillComputers": 95, "maxSkillPerception": 96, "maxSkillStealth": 97, "maxSkillEngineering": 98,
            "maxSkillLockpicking": 99, "maxMasteryLevel": 101, "maxPhysicalLevel": 102, "maxMentalLevel": 103,
            "maxSuppliesLevel": 204},
        "skills": {
            "melee": 21, "firearms": 22, "grappling": 23, "lockpicking": 24, "explosives": 25, "engineering": 26,
            "perception": 27, "computers": 28, "stealth": 29}}})");

// A merge patch combines objects key by key, deletes a key whose value is null, and replaces
// everything else. So a null in a patch tests an absent field, and the patch "[1]" turns the whole
// save into an array.
Json patched(const char* patch) {
    Json result = savedSurvivor;
    result.merge_patch(Json::parse(patch));
    return result;
}

TEST(SessionJson, ASaveSurvivesARoundTripFieldByField) {
    const SessionRecord session = decodeSession(savedSurvivor).value();

    EXPECT_EQ(session.unknownFields, "");
    EXPECT_EQ(session.lastGunWeapon, Gun::AssaultRifle);
    EXPECT_EQ(session.survivor.maxes.maxSkill[Skill::Lockpicking], 99);
    // Compared as text because Json's own equality takes 101 and 101.0 for the same number. The
    // order of keys does not matter here, as Json keeps them sorted.
    EXPECT_EQ(encodeSession(session).dump(), savedSurvivor.dump());
}

TEST(SessionJson, KeysWeDoNotKnowSurvive) {
    // Unknown keys are placed at three depths, since each nested record has to carry its own
    // through decoding and encoding.
    const Json stored =
        patched(R"({"pets": ["Felix"], "stats": {"naps": 3}, "survivor": {"skills": {"cooking": {}}}})");
    EXPECT_EQ(encodeSession(decodeSession(stored).value()), stored);

    // An empty object holds no values, yet its key has to come back too.
    const Json withEmptyRecord = patched(R"({"pets": {}})");
    EXPECT_EQ(encodeSession(decodeSession(withEmptyRecord).value()), withEmptyRecord);
}

TEST(SessionJson, NumericTextIsANumberAndAbsentFieldsTakeTheirDefaults) {
    const SessionRecord session =
        decodeSession(patched(R"({"slot": "3", "daysLeft": "0", "scoreMod": null, "stats": {"highScore": null}})"))
            .value();

    EXPECT_EQ(session.slot, 3);
    EXPECT_EQ(session.daysLeft, 0);
    EXPECT_EQ(session.scoreMod, 1);
    EXPECT_EQ(session.stats.highScore, 0);
}

// JSON has no infinity or NaN, and dump() writes them as null. Decoding must therefore accept a
// null that is really present in a number field, or a save written by the game itself could not be
// loaded.
TEST(SessionJson, ANumberThatHasOverflowedDoesNotCostTheSave) {
    for (const double number : {INFINITY, -INFINITY, NAN}) {
        const std::string file = encodeSession({.slot = 1, .supplies = number}).dump();
        EXPECT_TRUE(decodeSession(Json::parse(file))) << number;
    }
}

// Absence is not forgiven everywhere: the patches with null remove survivor and slot, and neither
// has a default. A slot must also be a whole number in range, so 4 and 1.5 are refused, and text
// passes for a number only if it reads as one, unlike "plenty".
TEST(SessionJson, TheWrongShapeDoesNotDecode) {
    for (const char* patch :
         {"[1]", R"({"survivor": null})", R"({"survivor": "Ghost"})", R"({"slot": 4})", R"({"slot": 1.5})",
          R"({"slot": 1e300})", R"({"slot": null})", R"({"supplies": "plenty"})", R"({"stats": 7})",
          R"({"locations": {"marinaExplored": true}})", R"({"events": {"viewed1": []}})",
          R"({"survivor": {"skills": {"melee": "good"}}})"})
        EXPECT_FALSE(decodeSession(patched(patch))) << patch;
}

// A bad path costs the picture and not the save: decoding still succeeds, with unknownAvatar in
// its place. The second path shows that starting with "images/" is not enough when later parts
// climb out again.
TEST(SessionJson, AnAvatarNeverLiesOutsideTheAssets) {
    for (const char* path : {"/etc/passwd", "images/../../secret.png", ""}) {
        Json stored = savedSurvivor;
        stored["survivor"]["avatar"] = path;
        EXPECT_EQ(decodeSession(stored).value().survivor.avatar, unknownAvatar) << path;
    }
}

} // namespace
} // namespace duskhold
