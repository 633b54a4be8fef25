/*
 * Reads the game's XML files into the records of GameData and gathers what is wrong with them in
 * one list of problems. For each file a FileLoader opens the document, turns every row into a
 * record through a read function, and may then run a check on it. Faults leave a row out unless
 * the caller asked to keep faulty rows, while notes are reported and leave the row in. Monsters
 * have to be loaded before the combat templates, whose check looks them up. The list of problems
 * can afterwards be condensed into a single message.
 */
#include "rules/data/game_data.h"

#include "base/number.h"
#include "rules/data/fight_rows.h"
#include "rules/data/row.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold {

namespace {

// Fills the part that events and their options have in common. Their changes sit in separate
// columns for success (COS) and failure (COF).
void readEncounter(const Row& row, Encounter& encounter) {
    encounter.EID = row.wholeNumber("EID");
    encounter.WDesc = row.optionalText("WDesc");
    encounter.FDesc = row.optionalText("FDesc");
    encounter.ConditionToView = row.conditions("ConditionToView");
    encounter.ConditionToSucceed = row.conditions("ConditionToSucceed");
    encounter.ChangeOnSuccess = row.changes("ChangeOnSuccess", "COSItm", "COSMod");
    encounter.ChangeOnFailure = row.changes("ChangeOnFailure", "COFItm", "COFMod");
}

Event readEvent(const Row& row) {
    Event event;
    readEncounter(row, event);
    event.TID = row.wholeNumber("TID");
    event.LID = row.wholeNumber("LID");
    if (row.optionalText("LID") != std::to_string(event.LID))
        event.LID = 0; // It is matched as it is spelt: "07" is not location 7, nor any other.
    event.ENam = row.text("ENam");
    // Only a value that parses to 1 sets this flag; any other number, and text that is no number,
    // leaves it false.
    event.IsU = parseNumber(row.optionalText("IsU")) == 1;
    event.IsS = parseNumber(row.optionalText("IsS")) == 1;
    event.Trig = row.number("Trig");
    event.SEDone = row.text("SEDone");
    event.SEView = row.text("SEView");
    // Records only that the row mentions options. The options themselves come from a file of their
    // own and are matched by `optionsOf`.
    event.hasOptions = row.has("EventOption");
    return event;
}

// The EID that readEncounter sets is what ties an option to its event; the EOID is its own number.
EventOption readEventOption(const Row& row) {
    EventOption option;
    readEncounter(row, option);
    option.EOID = row.wholeNumber("EOID");
    option.EONam = row.text("EONam");
    return option;
}

// Designated initializers must follow the order in which the members are declared, here and in the
// functions below, so a new field has to be put in at the matching place.
Location readLocation(const Row& row) {
    return {.LocationID = row.wholeNumber("LocationID"),
            .ExploredName = row.text("ExploredName"),
            .UnexploredName = row.text("UnexploredName"),
            .ExploredDescription = row.text("ExploredDescription"),
            .UnexploredDescription = row.text("UnexploredDescription"),
            .Explored = row.text("Explored"),
            .Found = row.text("Found"),
            .Danger = row.text("Danger"),
            .RequiredVehicle = row.word("RequiredVehicle", vehicleWords),
            .xCoord = row.number("xCoord"),
            .yCoord = row.number("yCoord"),
            .BackgroundImage = row.optionalText("BackgroundImage")};
}

Item readItem(const Row& row) {
    return {.ItemID = row.wholeNumber("ItemID"),
            .ItemName = row.text("ItemName"),
            .ItemDescription = row.text("ItemDescription"),
            .ItemPicturePath = row.text("ItemPicturePath"),
            .ItemOrder = row.wholeNumber("ItemOrder"),
            .Type = row.word("Type", itemTypeWords),
            .Found = row.text("Found")};
}

TrainingOpportunity readTraining(const Row& row) {
    return {.TrainingOpportunityID = row.wholeNumber("TrainingOpportunityID"),
            .TrainingOpportunityName = row.text("TrainingOpportunityName"),
            .TrainingOpportunityDescription = row.text("TrainingOpportunityDescription"),
            .TrainMessage = row.text("TrainMessage"),
            .Found = row.text("Found"),
            .ConditionToSucceed = row.conditions("ConditionToSucceed", Row::Tested::Never),
            .ChangeOnSuccess = row.changes("ChangeOnSuccess", "COSItm", "COSMod")};
}

// The change columns have their long names in this file, unlike the COSItm and COSMod of the other
// rows.
HomeImprovement readHomeImprovement(const Row& row) {
    return {.HomeImprovementID = row.wholeNumber("HomeImprovementID"),
            .ImprovementName = row.text("ImprovementName"),
            .ImprovementDescription = row.text("ImprovementDescription"),
            .ImprovementImagePath = row.text("ImprovementImagePath"),
            .Found = row.text("Found"),
            .ChangeOnSuccess = row.changes("ChangeOnSuccess", "ChangeOnSuccessItem", "ChangeOnSuccessModifier")};
}

// The numbers are taken as they are written. Whether the speeds make a workable monster is judged
// afterwards by `monsterFaults`, once the whole row has been read without a fault.
Monster readMonster(const Row& row) {
    return {.MonsterID = row.wholeNumber("MonsterID"),
            .MonsterName = row.text("MonsterName"),
            .Brain = row.word("Brain", brainWords),
            .HealthLow = row.wholeNumber("HealthLow"),
            .HealthHigh = row.wholeNumber("HealthHigh"),
            .SpeedLow = row.wholeNumber("SpeedLow"),
            .SpeedHigh = row.wholeNumber("SpeedHigh"),
            .DamageLow = row.wholeNumber("DamageLow"),
            .DamageHigh = row.wholeNumber("DamageHigh"),
            .Skill = row.wholeNumber("Skill"),
            .ImagePath = row.text("ImagePath"),
            .DifficultyLevel = row.wholeNumber("DifficultyLevel"),
            .DifficultyRating = row.number("DifficultyRating")};
}

/// Any other music, or none, is the fights' own.
FightMusic readFightMusic(const Row& row) {
    const std::string music = row.optionalText("CombatMusic");
    const auto known = wordSpelt(fightMusicWords, music);
    // An unknown word is a note and not a fault, so the fight is kept with its normal music. Even
    // "Normal" would be noted, as the table has no such spelling; leaving the music out is the
    // quiet way to ask for it.
    if (!known && !music.empty())
        row.note(fmt::format("CombatMusic is not {}, so the fight plays its usual music: {}",
                             spellingsOf(fightMusicWords), music));
    return known.value_or(FightMusic::Normal);
}

CombatTemplate readCombatTemplate(const Row& row) {
    CombatTemplate fight{.TrackingID = row.wholeNumber("TrackingID"),
                         .CombatTitle = row.text("CombatTitle"),
                         .CombatMessage = row.text("CombatMessage"),
                         .CombatBackground = row.optionalText("CombatBackground"),
                         .CombatMusic = readFightMusic(row)};
    // Each child element becomes one monster of the fight, so an id may occur several times. The
    // distance and the X position may be missing, and stay unset then.
    for (const Row& monster : row.children("CombatTemplateHasMonster"))
        fight.CombatTemplateHasMonster.push_back({monster.wholeNumber("MonsterID"),
                                                  monster.optionalNumber("StartDistance"),
                                                  monster.optionalNumber("StartX")});
    return fight;
}

Ending readEnding(const Row& row) {
    return {row.optionalText("EndingTitle"), row.optionalText("EndingDescription"),
            row.optionalText("EndingBackground")};
}

/// A monster that the catalogue lacks, or has left out, is skipped, and the fight goes on with the others.
std::vector<std::string> checkTemplate(CombatTemplate& fight, std::span<const Monster> monsters,
                                       std::vector<std::string>& notes) {
    // Remembered before the list is thinned out, to tell a fight whose monsters are all unknown
    // from one that named none; the latter is left for `templateFaults` to report.
    const bool hadMonsters = !fight.CombatTemplateHasMonster.empty();
    // With the ids 3 and 99 and only 3 in the catalogue, the fight keeps one monster and gains one
    // note.
    std::erase_if(fight.CombatTemplateHasMonster, [&](const TemplateMonster& entry) {
        if (findMonster(monsters, entry.MonsterID))
            return false;
        notes.push_back(fmt::format("MonsterID {} is not a monster of data/Monster.xml, and is left out of the fight",
                                    entry.MonsterID));
        return true;
    });
    if (hadMonsters && fight.CombatTemplateHasMonster.empty())
        return {"none of its monsters is in data/Monster.xml"};
    return templateFaults(fight);
}

// The default check for files whose rows need no test beyond being read.
constexpr auto noFaults = [](auto&, std::vector<std::string>&) { return std::vector<std::string>(); };

/// Turns files into rows, and collects what is wrong with them.
struct FileLoader {
    // The reader and the list of problems are references, so both must outlive the loader. Since
    // `problems` refers to a list elsewhere, even the const methods can add to it.
    const AssetReader& read;
    FaultyRows faultyRows;
    std::vector<std::string>& problems;

    /// Empty when the file cannot be used.
    pugi::xml_node open(const char* path, pugi::xml_document& document) const {
        const auto content = read(path);
        if (!content) {
            problems.push_back(fmt::format("{}: the file cannot be read", path));
            return {};
        }
        // pugixml copies the buffer here, so the document stays usable after `content` is gone.
        if (const auto parsed = document.load_buffer(content->data(), content->size()); !parsed) {
            problems.push_back(fmt::format("{}: {} at byte {}", path, parsed.description(), parsed.offset));
            return {};
        }
        // When the root is missing, the null node is still returned: it has no children, so the
        // caller simply reads no rows.
        const pugi::xml_node root = document.child("dataroot");
        if (!root)
            problems.push_back(fmt::format("{}: dataroot is missing", path));
        return root;
    }

    /// `check` finds what is wrong with a row that reads well, such as a number out of its range: it returns the faults
    /// that leave the row out, and may mend the row and note what it mended.
    template <class Record, class Check = decltype(noFaults)>
    std::vector<Record> load(const char* path, const char* rowName, Record (*readRow)(const Row&),
                             const Check& check = noFaults) const {
        // The nodes point into this document, so it has to live until the last row has been read.
        pugi::xml_document document;
        std::vector<Record> records;
        int rowNumber = 0;
        // A file that could not be opened gives a null node, and the loop does not run: the result
        // is empty, and the problem is already listed.
        for (const pugi::xml_node node : open(path, document).children(rowName)) {
            // Counted from 1 and before anything can drop the row, so a reported number matches
            // the row's place in the file.
            ++rowNumber;
            std::vector<std::string> faults, notes;
            Record record = readRow(Row(node, faults, notes));
            // The check sees only rows that were read without faults, because the values of a
            // broken row mean nothing to it.
            if (faults.empty())
                faults = check(record, notes);
            for (const std::string& problem : notes)
                problems.push_back(fmt::format("{}, row {}: {}", path, rowNumber, problem));
            for (const std::string& fault : faults)
                problems.push_back(fmt::format("{}, row {}: {}", path, rowNumber, fault));
            // When faulty rows are kept, the record is added as far as it could be read, and its
            // faults are listed all the same.
            if (faults.empty() || faultyRows == FaultyRows::Keep)
                records.push_back(std::move(record));
        }
        return records;
    }
};

} // namespace

GameData loadGameData(const AssetReader& read, FaultyRows faultyRows) {
    GameData data;
    // The loader writes straight into `data.problems`, so `data` is created first, and the
    // problems stand in the order in which the files are loaded.
    const FileLoader files{read, faultyRows, data.problems};
    data.events = files.load("data/Event.xml", "Event", readEvent);
    data.eventOptions = files.load("data/EventOption.xml", "EventOption", readEventOption);
    data.locations = files.load("data/Location.xml", "Location", readLocation);
    data.items = files.load("data/Item.xml", "Item", readItem);
    data.trainingOpportunities = files.load("data/TrainingOpportunity.xml", "TrainingOpportunity", readTraining);
    data.homeImprovements = files.load("data/HomeImprovement.xml", "HomeImprovement", readHomeImprovement);
    data.monsters = files.load("data/Monster.xml", "Monster", readMonster,
                               [](const Monster& monster, auto&) { return monsterFaults(monster); });
    // Without a monster every fight of the story would be won by waiting.
    if (data.monsters.empty())
        data.problems.push_back("data/Monster.xml: there is no monster to fight");
    // The check searches `data.monsters`, which must already be filled. If no monster was loaded,
    // every template loses its monsters here and counts as faulty.
    data.combatTemplates = files.load("data/CombatTemplate.xml", "CombatTemplate", readCombatTemplate,
                                      [&](CombatTemplate& fight, std::vector<std::string>& notes) {
                                          return checkTemplate(fight, data.monsters, notes);
                                      });
    data.endings = files.load("data/Endings.xml", "Ending", readEnding);
    return data;
}

// Does nothing when there are no problems, so no message appears after a faultless load.
void reportDataProblems(const GameData& data, const Log& printAndPop) {
    // One slip of a search-and-replace can break every row, and the dialog must still fit a window of 720 with its
    // apology and its buttons: it shows what fits in about five lines, and the generator lists everything.
    constexpr std::size_t mostCharacters = 200;
    constexpr std::size_t longestShown = 100;
    if (data.problems.empty())
        return;

    std::string message = "Some of the game's data could not be read.\n";
    std::size_t shown = 0;
    // `characters` counts only the problems' own text. Three problems of 100 characters make 100,
    // 200 and 300: the first two are shown, the third goes over 200 and ends the loop with `shown`
    // at 2, and the message closes with "...and 1 more." The test of `shown` guarantees that at
    // least one problem appears.
    for (std::size_t characters = 0; shown < data.problems.size(); ++shown) {
        std::string problem = data.problems[shown];
        if (problem.size() > longestShown) {
            // Leaves room for the three dots, so that a shortened problem has at most 100 bytes.
            std::size_t cut = longestShown - 3;
            // In UTF-8 the bytes of the form 10xxxxxx continue a character. If a two-byte
            // character takes up bytes 96 and 97, the cut moves from 97 back to 96, and the whole
            // character is dropped rather than split.
            while (cut > 0 && (static_cast<unsigned char>(problem[cut]) & 0xC0) == 0x80)
                --cut; // not inside a character
            problem = problem.substr(0, cut) + "...";
        }
        characters += problem.size();
        if (shown > 0 && characters > mostCharacters)
            break;
        message += "\n" + problem;
    }
    if (shown < data.problems.size())
        message += fmt::format("\n...and {} more.", data.problems.size() - shown);
    printAndPop(message);
}

// The first location with the id wins, and null means that there is none. The pointer leads into
// `locations`, so it is valid only while that vector is neither changed nor destroyed.
const Location* GameData::findLocation(int locationID) const {
    const auto found = std::ranges::find(locations, locationID, &Location::LocationID);
    return found == locations.end() ? nullptr : &*found;
}

// Goes through all options on each call and keeps them in the order of the file. The result is
// empty when none has the event's EID, and its pointers last only as long as `eventOptions` stays
// unchanged.
std::vector<const EventOption*> GameData::optionsOf(const Event& event) const {
    std::vector<const EventOption*> options;
    for (const EventOption& option : eventOptions)
        if (option.EID == event.EID)
            options.push_back(&option);
    return options;
}

} // namespace duskhold
