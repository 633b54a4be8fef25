/*
 * Keeps a fixed table of achievements and looks them up by platform ID, by deed or by ending. A
 * second table, achievementTable, ties deeds to entries of the first through keyed, which finds an
 * entry by its key. Both tables are constant and last as long as the program, so the span,
 * pointers and references handed out stay valid and are not the caller's to free. A platform ID or
 * deed that matches nothing gives null, while an unknown key throws. Nothing here records what a
 * player has earned.
 */
#include "consent/achievements/achievements.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace duskhold {

namespace {

// The first string of a row is the key that keyed looks for. It must be unique, because the search
// stops at the first match. The ending keys must stay the word followed by the number, since
// endingAchievement builds them that way.
constexpr auto achievements = std::to_array<Achievement>({
    {"cat", "Eight to Go", "Rescue Felix the cat at the Boardwalk.", "improvement_cat"},
    {"sergeant", "Next, Please", "Beat the Desk Sergeant at the Police Station.", "item_shotgun"},
    {"pump", "Borrowed Time", "Restart Pump Two and buy the city three weeks.", "icon_time"},
    {"katana", "A Cut Above", "Find the one real sword in the Dentist's Den.", "item_katana"},
    {"garrity", "Final Assessment", "End Garrity's rule, one way or another.", "icon_supplies"},
    {"bear", "Do Not Feed", "Kill the bear at the Rest Station.", "monster_bear"},
    {"atrium", "Just Browsing", "Cross the Mall's atrium through the dead.", "item_stealthboots"},
    {"balloon", "Lighter Than Air", "Launch the balloon.", "item_binoculars"},
    {"gallery", "Every One a Winner", "Clear the shooting gallery.", "icon_firearms"},
    {"burial", "Last Exit", "Bury the camp at Exit 14.", "improvement_plant"},
    {"ferry", "Seaworthy", "Sail the Marigold.", "item_repairkit"},
    {"wisp", "Lights Out", "Put out the Wisp.", "monster_wisp"},
    {"annex", "Dennis Was Right", "Find the Annex.", "icon_newlocation"},
    {"nurse", "End of Shift", "Tell Pip that the day shift has come.", "improvement_medicalcache"},

    {"virtue", "Good Neighbor", "Reach an ending with fifteen good deeds behind you.", "icon_heart"},
    {"evil", "Worse Than the Dead", "Reach an ending with eight evil deeds behind you.", "icon_exclamation"},

    {"ending1", "Second Sunrise", "Be in the city when the days run out.", "icon_days"},
    {"ending2", "Through the Gap", "Fight your way through the Barricade.", "icon_melee"},
    {"ending3", "Carrier Signal", "Get a message out, and follow it.", "icon_computers"},
    {"ending4", "The Quiet Road", "Leave the city without being noticed.", "icon_stealth"},
    {"ending5", "Slack Water", "Repair your way out of the harbor.", "icon_engineering"},
    {"ending6", "End of the Line", "Make an exit where there was none.", "icon_explosives"},
    {"ending7", "The Long Lease", "Open the door that nobody could.", "icon_lockpicking"},
    {"ending8", "One Across", "Follow the clues to the last answer.", "icon_perception"},
});

/// In a constant expression a misspelled key fails the build.
constexpr const Achievement& keyed(std::string_view key) {
    const auto found = std::ranges::find(achievements, key, &Achievement::key);
    // Outside a constant expression, a key that is not in the table, such as "ending9", gets as
    // far as this throw at run time.
    if (found == achievements.end())
        throw std::out_of_range("no such achievement");
    return *found;
}

struct Deed {
    int eID;
    std::optional<int> eoID;
    // Refers to the entry in achievements itself, so several deeds can share one: eID 80 with eoID
    // 30, 28 or 29 leads to "cat".
    const Achievement& achievement;
};

// clang-format off
constexpr Deed achievementTable[]{
    {80,  30,  keyed("cat")},
    {80,  28,  keyed("cat")},
    {80,  29,  keyed("cat")},
    {245, 178, keyed("sergeant")},
    {362, {},  keyed("pump")},
    {525, {},  keyed("katana")},
    {705, 545, keyed("garrity")},
    {720, 559, keyed("garrity")},
    {721, 562, keyed("garrity")},
    {707, {},  keyed("bear")},
    {635, {},  keyed("atrium")},
    {392, {},  keyed("balloon")},
    {517, {},  keyed("balloon")},
    {564, {},  keyed("balloon")},
    {703, {},  keyed("gallery")},
    {547, {},  keyed("burial")},
    {394, 296, keyed("ferry")},
    {394, 297, keyed("ferry")},
    {644, {},  keyed("wisp")},
    {595, {},  keyed("annex")},
    {289, {},  keyed("nurse")},
};
// clang-format on

} // namespace

// The span covers the table itself, so its order is the order of the rows above.
std::span<const Achievement> allAchievements() {
    return achievements;
}

// Either platform's ID will do, so the caller need not say which platform it came from.
const Achievement* achievementWithID(std::string_view id) {
    for (const Achievement& achievement : achievements)
        if (id == achievement.appleID() || id == achievement.googleID())
            return &achievement;
    return nullptr;
}

const Achievement* achievementForDeed(int eID, std::optional<int> eoID) {
    // Rows are tried from the top and the first match wins. An eID that is in no row, such as 81,
    // gives null.
    for (const Deed& deed : achievementTable)
        if (deed.eID == eID && (!eoID || deed.eoID == eoID))
            return &deed.achievement;
    return nullptr;
}

// Takes 1 to 8, the endings in the table; 0 or 9 throws std::out_of_range. The string built here
// is gone on return, but the reference is to the table's entry and does not depend on it.
const Achievement& endingAchievement(int ending) {
    return keyed("ending" + std::to_string(ending));
}

// Here and in evilAchievement the key is not looked up in a constant expression, so renaming it in
// the table alone would still build and then throw at the call.
const Achievement& virtueAchievement() {
    return keyed("virtue");
}

const Achievement& evilAchievement() {
    return keyed("evil");
}

} // namespace duskhold
