/*
 * Keeps, as constant data, the flags that lead to certain endings, and answers two questions about
 * them. The arrays are gathered into one table of labelled chains; callers either take a view of
 * that table or ask whether one flag stands in it. Nothing here reads a session, so the answer
 * does not say whether a flag has been set.
 */
#include "rules/ending/quest_chains.h"

#include <algorithm>

namespace duskhold {

namespace {

constexpr std::string_view barricade[]{
    "completed46",
};

constexpr std::string_view computers[]{
    "completed467",
    "completed466",
    "foundMilitaryRadioCodes",
    "completed621",
    "completed622",
    "foundWirelessAntenna",
    "completed144",
    "completed145",
    "computersQuest4",
    "apartmentBasementSignalBooster",
    "completed452",
    "computersQuest5",
    "computersQuest6",
    "foundTrainingVR",
    "completed545",
    "completed455",
    "completed456",
    "completed395",
    "foundRetinalDefragger",
    "foundRetinalScanner",
};

constexpr std::string_view stealth[]{
    "stealthQuest1", "stealthQuest2", "stealthQuest3", "stealthQuest4", "stealthQuest5",
    "completed635",  "stealthQuest6", "completed539",  "completed538",  "completed396",
};

constexpr std::string_view engineering[]{
    "engineeringQuest1", "foundRepairKit",    "foundSheetMetal", "foundEngineeringQuest2", "engineeringQuest2",
    "engineeringQuest3", "engineeringQuest4", "completed512",    "engineeringQuest5",      "foundEngineeringQuest6",
    "engineeringQuest6", "engineeringQuest7", "completed770",    "completed394",
};

constexpr std::string_view explosives[]{
    "explosivesQuest1", "explosivesQuest2", "explosivesQuest3", "explosivesQuest4", "explosivesQuest5",
    "explosivesQuest6", "completed167",     "completed477",     "completed475",     "completed393",
};

constexpr std::string_view lockpicking[]{
    "lockpickingQuest1", "lockpickingQuest2", "lockpickingQuest3", "completed109", "completed575",
    "lockpickingQuest4", "completed112",      "lockpickingQuest5", "completed115", "completed114",
    "lockpickingQuest6", "completed427",      "completed606",
};

constexpr std::string_view perception[]{
    "puzzleQuest1", "puzzleQuest2", "completed235", "puzzleQuest3", "puzzleQuest4", "puzzleQuest5",
    "puzzleQuest6", "puzzleQuest7", "puzzleQuest8", "completed112", "puzzleQuest9", "puzzleQuest10",
    "completed150", "completed130", "completed131", "completed392",
};

// Each entry holds a span onto an array above, not a copy, so a flag added to an array is picked
// up here without further change. The arrays last as long as the program, and so the spans handed
// out stay valid.
constexpr QuestChain chains[]{
    {"Combat/Barricade", barricade}, {"Computers", computers},   {"Stealth", stealth},
    {"Engineering", engineering},    {"Explosives", explosives}, {"Lockpicking", lockpicking},
    {"Perception/Mix", perception},
};

} // namespace

std::span<const QuestChain> endingTable() {
    return chains;
}

// Searches chain by chain and stops at the first that holds the flag. The match is exact and
// case-sensitive, and one flag may stand in two chains: "completed112" is in both lockpicking and
// perception.
bool isQuestFlag(std::string_view flag) {
    return std::ranges::any_of(chains,
                               [&](const QuestChain& chain) { return std::ranges::count(chain.flags, flag) > 0; });
}

} // namespace duskhold
