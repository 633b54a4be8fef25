/*
 * Feeds small pieces of XML, and the shipped files, through the loader, the validator and the
 * session builder, and checks the messages as closely as the data. The loader gets its files from
 * an AssetReader, so a test can serve rows from memory or from disk. It collects faults in
 * GameData::problems and goes on, and reportDataProblems turns that list into one dialog. The
 * validators look at data already loaded and return findings, and the builder gathers flag names
 * from the same files and writes out listings.
 */
#include "base/text.h"
#include "platform/files.h"
#include "rules/generator/session_builder.h"
#include "rules/generator/session_layout.h"
#include "rules/generator/session_listing.h"
#include "rules/generator/validator.h"
#include "rules/rules_fixture.h"
#include "support/folders.h"

#include <fmt/core.h>

#include <map>

namespace duskhold {
namespace {

using Files = std::map<std::string, std::string, std::less<>>;

// Speed is text so that a test can pass values the loader must refuse. It fills both SpeedLow and
// SpeedHigh, so one bad speed yields two problems. The other values pass the loader, which leaves
// the speed or the brain as the single thing wrong with a row.
std::string monsterRow(int id, std::string_view speed, std::string_view brain = "Zombie") {
    return fmt::format("<Monster><MonsterID>{0}</MonsterID><MonsterName>Z</MonsterName><Brain>{2}</Brain>"
                       "<HealthLow>1</HealthLow><HealthHigh>1</HealthHigh><SpeedLow>{1}</SpeedLow>"
                       "<SpeedHigh>{1}</SpeedHigh><DamageLow>1</DamageLow><DamageHigh>1</DamageHigh><Skill>1</Skill>"
                       "<ImagePath>z.png</ImagePath><DifficultyLevel>1</DifficultyLevel>"
                       "<DifficultyRating>8</DifficultyRating></Monster>",
                       id, speed, brain);
}

/// Serves the given rows inside a root element, and no rows for any other file.
AssetReader readerOf(Files rows) {
    // The rows are captured by value, so the reader can outlive the map it was made from. A file
    // not in the map reads as an empty root element, that is, a file with no rows; a file that
    // cannot be read is a different case, for which a reader returns nullopt.
    return [rows](std::string_view path) {
        const auto found = rows.find(path);
        return "<dataroot>" + (found == rows.end() ? "" : found->second) + "</dataroot>";
    };
}

// Three kinds of input meet in one load: a file that is not well formed, a row with two faults,
// and a good row after it. The monster is served too, because a template whose monsters are
// unknown would be left out for that reason.
TEST(GameData, AFaultyRowIsNamedAndLeftOutAndTheRestIsRead) {
    const GameData data = loadGameData(readerOf({{"data/CombatTemplate.xml", R"(
        <CombatTemplate><TrackingID>one</TrackingID><CombatMessage>Run.</CombatMessage></CombatTemplate>
        <CombatTemplate>
            <TrackingID>2</TrackingID><CombatTitle>Cat &amp; mouse</CombatTitle><CombatMessage>Run.</CombatMessage>
            <CombatTemplateHasMonster><MonsterID>5</MonsterID><StartX>12.5</StartX></CombatTemplateHasMonster>
        </CombatTemplate>)"},
                                                 {"data/Item.xml", "<Item>"},
                                                 {"data/Monster.xml", monsterRow(5, "1")}}));

    // A broken file gives one problem without a row number, and just its start is compared. A
    // faulty row is checked to its end: both the wrong TrackingID and the absent CombatTitle are
    // named. Rows count from 1.
    EXPECT_THAT(data.problems, ElementsAre(testing::StartsWith("data/Item.xml: "),
                                           "data/CombatTemplate.xml, row 1: TrackingID is not a whole number: one",
                                           "data/CombatTemplate.xml, row 1: CombatTitle is missing"));
    ASSERT_EQ(data.combatTemplates.size(), 1u);
    EXPECT_EQ(data.combatTemplates[0].CombatTitle, "Cat & mouse");
    EXPECT_EQ(data.combatTemplates[0].CombatTemplateHasMonster.at(0).StartX, 12.5);
    // An optional element that is left out stays empty and does not turn into 0, which is a valid
    // distance of its own.
    EXPECT_EQ(data.combatTemplates[0].CombatTemplateHasMonster.at(0).StartDistance, std::nullopt);
}

// A fight built of these rows could not be fought, or could not end.
TEST(GameData, FightRowsThatCouldNeverEndAreNamedAndLeftOut) {
    const auto templateOf = [](std::string monsters) {
        return "<CombatTemplate><TrackingID>3</TrackingID><CombatTitle>Run</CombatTitle><CombatMessage>Run.</"
               "CombatMessage>" +
               monsters + "</CombatTemplate>";
    };
    // Without a distance the element is left out altogether, not written empty.
    const auto entry = [](int id, std::string distance = "") {
        return fmt::format("<CombatTemplateHasMonster><MonsterID>{}</MonsterID>{}</CombatTemplateHasMonster>", id,
                           distance.empty() ? "" : "<StartDistance>" + distance + "</StartDistance>");
    };
    // Distances 0 and 100 are both allowed. One fault can bring others with it: speed -4 removes
    // monster 1, so the template that names it loses its last fighter and is left out as well,
    // which makes five lines out of one slip. An empty list of templates is no problem, but an
    // empty list of monsters is.
    const struct {
        std::string monsters;
        std::string templates;
        // In the order of the report: the rows of the monsters, then the catalogue as a whole,
        // then the templates, which can be judged only once it is known which monsters remain.
        std::vector<std::string> problems;
    } cases[]{
        {monsterRow(1, "3"), templateOf(entry(1, "0") + entry(1, "100")), {}},
        {monsterRow(1, "3"), templateOf(""), {"data/CombatTemplate.xml, row 1: CombatTemplateHasMonster is missing"}},
        {monsterRow(1, "3"),
         templateOf(entry(1, "1e9")),
         {"data/CombatTemplate.xml, row 1: StartDistance must be from 0 to 100: 1000000000"}},
        {monsterRow(1, "3"),
         templateOf(entry(1, "-1")),
         {"data/CombatTemplate.xml, row 1: StartDistance must be from 0 to 100: -1"}},
        {monsterRow(1, "-4") + monsterRow(2, "3"),
         templateOf(entry(1)),
         {"data/Monster.xml, row 1: SpeedLow must be 1 or more: -4",
          "data/Monster.xml, row 1: SpeedHigh must be 1 or more: -4",
          "data/CombatTemplate.xml, row 1: MonsterID 1 is not a monster of data/Monster.xml, and is left out of the "
          "fight",
          "data/CombatTemplate.xml, row 1: none of its monsters is in data/Monster.xml"}},
        {monsterRow(1, "0"),
         templateOf(entry(1)),
         {"data/Monster.xml, row 1: SpeedLow must be 1 or more: 0",
          "data/Monster.xml, row 1: SpeedHigh must be 1 or more: 0", "data/Monster.xml: there is no monster to fight",
          "data/CombatTemplate.xml, row 1: MonsterID 1 is not a monster of data/Monster.xml, and is left out of the "
          "fight",
          "data/CombatTemplate.xml, row 1: none of its monsters is in data/Monster.xml"}},
        {"", "", {"data/Monster.xml: there is no monster to fight"}},
    };
    for (const auto& [monsters, templates, problems] : cases) {
        const GameData data =
            loadGameData(readerOf({{"data/Monster.xml", monsters}, {"data/CombatTemplate.xml", templates}}));
        EXPECT_EQ(data.problems, problems) << templates;
        // In this table a problem always costs the template, so one is expected just where
        // templates were given and nothing was reported. This does not hold in general: the next
        // test keeps a template that has a problem.
        EXPECT_EQ(data.combatTemplates.size(), templates.empty() || !problems.empty() ? 0u : 1u) << templates;
    }
}

// A critical scripted fight must not be lost to one slip in one of its monsters.
TEST(GameData, AMonsterThatTheCatalogueLacksIsNamedAndLeftOutOfItsFight) {
    // The row names monster 9, which does not exist, before monster 1, which does. Dropping the
    // entry and keeping the row leaves a fight with one monster in it, where the test above drops
    // a template that has no known monster left.
    const GameData data =
        loadGameData(readerOf({{"data/Monster.xml", monsterRow(1, "3")}, {"data/CombatTemplate.xml", R"(
        <CombatTemplate>
            <TrackingID>3</TrackingID><CombatTitle>Run</CombatTitle><CombatMessage>Run.</CombatMessage>
            <CombatTemplateHasMonster><MonsterID>9</MonsterID></CombatTemplateHasMonster>
            <CombatTemplateHasMonster><MonsterID>1</MonsterID><StartX>40</StartX></CombatTemplateHasMonster>
        </CombatTemplate>)"}}));

    EXPECT_THAT(data.problems, ElementsAre("data/CombatTemplate.xml, row 1: MonsterID 9 is not a monster of "
                                           "data/Monster.xml, and is left out of the fight"));
    ASSERT_EQ(data.combatTemplates.size(), 1u);
    ASSERT_EQ(data.combatTemplates[0].CombatTemplateHasMonster.size(), 1u);
    // StartX shows which entry survived: the 40 belongs to monster 1.
    EXPECT_EQ(data.combatTemplates[0].CombatTemplateHasMonster[0].StartX, 40);
}

// An unknown word costs the row when the game could not do without its meaning: a vehicle, an item
// type or a brain. Unknown music costs nothing but the music, as the fight falls back to Normal.
// Four exact spellings name the boss tunes, so finalboss is taken, while Bossa is not matched by
// its beginning.
TEST(GameData, AWordThatStandsForOneOfAFewIsReadOnce) {
    const auto location = [](const char* vehicle) {
        return fmt::format("<Location><LocationID>1</LocationID><ExploredName>A</ExploredName><UnexploredName>B"
                           "</UnexploredName><ExploredDescription>C</ExploredDescription><UnexploredDescription>D"
                           "</UnexploredDescription><Explored>a</Explored><Found>foundA</Found><Danger>Low</Danger>"
                           "<RequiredVehicle>{}</RequiredVehicle><xCoord>1</xCoord><yCoord>1</yCoord></Location>",
                           vehicle);
    };
    const auto item = [](const char* type) {
        return fmt::format("<Item><ItemID>1</ItemID><ItemName>A</ItemName><ItemDescription>B</ItemDescription>"
                           "<ItemPicturePath>a.png</ItemPicturePath><ItemOrder>1</ItemOrder><Type>{}</Type>"
                           "<Found>foundA</Found></Item>",
                           type);
    };
    const auto fight = [](const char* music) {
        return fmt::format("<CombatTemplate><TrackingID>3</TrackingID><CombatTitle>Run</CombatTitle><CombatMessage>"
                           "Run.</CombatMessage><CombatMusic>{}</CombatMusic><CombatTemplateHasMonster><MonsterID>1"
                           "</MonsterID></CombatTemplateHasMonster></CombatTemplate>",
                           music);
    };
    // Each file pairs good rows with one bad one, so that the counts below show the bad one alone
    // was dropped. Rows of a file may share an id here, and no problem is reported for it.
    const GameData data = loadGameData(readerOf({
        {"data/Location.xml", location("Motorcycle") + location("Tram")},
        {"data/Item.xml", item("Vehicle") + item("Garment")},
        {"data/Monster.xml", monsterRow(1, "3") + monsterRow(2, "3", "Squid")},
        {"data/CombatTemplate.xml", fight("Boss") + fight("finalboss") + fight("Bossa")},
    }));

    EXPECT_THAT(data.problems,
                ElementsAre("data/Location.xml, row 2: RequiredVehicle is not None, Bicycle or Motorcycle: Tram",
                            "data/Item.xml, row 2: Type is not Weapon, Gear or Vehicle: Garment",
                            "data/Monster.xml, row 2: Brain is not Zombie, Spitter, Soldier, Dog, Claw, Bear or Tank: "
                            "Squid",
                            "data/CombatTemplate.xml, row 3: CombatMusic is not boss, Boss, finalboss or FinalBoss, "
                            "so the fight plays its usual music: Bossa"));
    ASSERT_EQ(data.locations.size(), 1u);
    EXPECT_EQ(data.locations[0].RequiredVehicle, Vehicle::Motorcycle);
    ASSERT_EQ(data.items.size(), 1u);
    EXPECT_EQ(data.items[0].Type, ItemType::Vehicle);
    EXPECT_EQ(data.monsters.size(), 1u);
    // Three, not two: the row with the unknown music is kept.
    ASSERT_EQ(data.combatTemplates.size(), 3u);
    EXPECT_EQ(data.combatTemplates[0].CombatMusic, FightMusic::Boss);
    EXPECT_EQ(data.combatTemplates[1].CombatMusic, FightMusic::FinalBoss);
    EXPECT_EQ(data.combatTemplates[2].CombatMusic, FightMusic::Normal);
}

// A misspelt word would otherwise be met, and reported, each time the area screen draws its icons.
TEST(GameData, AConditionWordThatTheGameDoesNotKnowIsAFaultOfItsRow) {
    // The loader checks the kind of condition and, where the kind allows only certain items, the
    // item. A flag name in CheckEvent and a sound in PlaySound may be anything at this stage.
    // bombs is an item that HasMinimum knows, while supplies can be tested as a minimum but is no
    // skill to challenge.
    const struct {
        const char* condition;
        const char* problem; ///< Empty when the row is read.
    } cases[]{
        {"<CTyp>CheckEvent</CTyp><CItm>anyFlag</CItm><CVal>true</CVal>", ""},
        {"<CTyp>HasMinimum</CTyp><CItm>bombs</CItm><CVal>1</CVal>", ""},
        {"<CTyp>PlaySound</CTyp><CItm>x</CItm><CVal>anything</CVal>", ""},
        {"<CTyp></CTyp><CItm>x</CItm><CVal>1</CVal>", ""}, // the checker reports a missing part, as it always has
        {"<CTyp>CheckEvnt</CTyp><CItm>anyFlag</CItm><CVal>true</CVal>",
         "ConditionToView 1: CTyp is not a kind of condition: CheckEvnt"},
        {"<CTyp>HasMinimum</CTyp><CItm>luck</CItm><CVal>1</CVal>",
         "ConditionToView 1: CItm is nothing that HasMinimum can test: luck"},
        {"<CTyp>ChallengeSkill</CTyp><CItm>supplies</CItm><CVal>1</CVal>",
         "ConditionToView 1: CItm is not a skill: supplies"},
        {"<CTyp>PassesCombat</CTyp><CItm>ByLuck</CItm><CVal>1</CVal>",
         "ConditionToView 1: CItm is not ByTemplate or ByDifficulty: ByLuck"},
    };
    for (const auto& [condition, problem] : cases) {
        const GameData data = loadGameData(
            readerOf({{"data/EventOption.xml", fmt::format("<EventOption><EID>1</EID><EOID>2</EOID><EONam>Go</EONam>"
                                                           "<ConditionToView>{}</ConditionToView></EventOption>",
                                                           condition)}}));
        // The other files are served without rows, and the empty monster list is a problem in
        // itself, so the lines about this one file are picked out first.
        std::vector<std::string> aboutTheRow;
        std::ranges::copy_if(data.problems, std::back_inserter(aboutTheRow),
                             [](const std::string& line) { return line.starts_with("data/EventOption.xml"); });
        // *problem looks at the first character, which is the terminating zero for an empty text.
        // An empty problem therefore expects no line and one option read; otherwise exactly one
        // line and no option.
        EXPECT_EQ(aboutTheRow, *problem ? std::vector{fmt::format("data/EventOption.xml, row 1: {}", problem)}
                                        : std::vector<std::string>{})
            << condition;
        EXPECT_EQ(data.eventOptions.size(), *problem ? 0u : 1u) << condition;
    }
}

// Nothing tests a training's conditions, so a slip in one is only worth a note.
TEST(GameData, AMisspeltConditionOfATrainingKeepsTheTraining) {
    // The same slip that costs an event option its row is just noted here: the training is still
    // offered, with its change in days.
    const GameData data = loadGameData(readerOf({{"data/TrainingOpportunity.xml", R"(
        <TrainingOpportunity>
            <TrainingOpportunityID>1</TrainingOpportunityID><TrainingOpportunityName>Run</TrainingOpportunityName>
            <TrainingOpportunityDescription>Far.</TrainingOpportunityDescription><TrainMessage>Done.</TrainMessage>
            <Found>foundTrainingRun</Found>
            <ConditionToSucceed><CTyp>HasMinimum</CTyp><CItm>luck</CItm><CVal>1</CVal></ConditionToSucceed>
            <ChangeOnSuccess><COSItm>days</COSItm><COSMod>-1</COSMod></ChangeOnSuccess>
        </TrainingOpportunity>)"}}));

    // Times(1) rules out a second complaint about this file, while problems of the other, empty
    // files are let through.
    EXPECT_THAT(data.problems, testing::Contains(testing::StartsWith("data/TrainingOpportunity.xml")).Times(1));
    EXPECT_THAT(data.problems, testing::Contains("data/TrainingOpportunity.xml, row 1: ConditionToSucceed 1: CItm is "
                                                 "nothing that HasMinimum can test: luck"));
    ASSERT_EQ(data.trainingOpportunities.size(), 1u);
    // The condition is kept as it was written, not removed or corrected.
    EXPECT_EQ(data.trainingOpportunities[0].ConditionToSucceed.at(0).CItm, "luck");
}

// IsU and IsS are read as numbers, so 01 and 1.0 both mean 1. LID keeps its spelling, so 07 is not
// location 7, and an event written that way would not be found at that place.
TEST(GameData, AnEventsKindIsANumberButItsLocationIsASpelling) {
    const GameData data = loadGameData(readerOf({{"data/Event.xml", R"(
        <Event>
            <EID>1</EID><TID>1</TID><LID>07</LID><ENam>Stray</ENam><IsU>01</IsU><IsS>1.0</IsS><Trig>0</Trig>
            <SEDone>completed1</SEDone><SEView>viewed1</SEView><WDesc>Lost.</WDesc>
        </Event>)"}}));

    ASSERT_EQ(data.events.size(), 1u);
    EXPECT_TRUE(data.events[0].IsU && data.events[0].IsS);
    EXPECT_NE(data.events[0].LID, 7);
}

TEST(GameData, MissingFilesMakeOneDialogAndTheGameGoesOn) {
    // The reader returns nullopt for each path, the answer for a file that cannot be read. The
    // session is still built from the empty data, as its 180 days show.
    RulesInPlay game(loadGameData([](std::string_view) { return std::nullopt; }));
    // bind_front ties printAndPop to these outlets, so the report takes the same way to the player
    // as an error in play and is recorded in errors.
    reportDataProblems(game.rules.data, std::bind_front(&Diagnostics::printAndPop, &game.outlets));

    EXPECT_THAT(game.outlets.errors, ElementsAre(HasSubstr("data/Event.xml: the file cannot be read")));
    EXPECT_EQ(game.session().daysLeft, 180);
}

TEST(GameData, TheDialogNamesWhatFitsAboveItsButtonsAndCountsTheRest) {
    GameData data;
    for (int row = 1; row <= 6; ++row)
        data.problems.push_back(fmt::format("data/CombatTemplate.xml, row {}: StartDistance must be from 0 to 100: {}",
                                            row, std::string(60, '9')));
    std::vector<std::string> shown;
    reportDataProblems(data, [&](std::string_view message) { shown.emplace_back(message); });

    ASSERT_EQ(shown.size(), 1u);
    // A long line is cut to 97 characters and three dots, 100 in all. Two of the six problems are
    // named this way, and the last line counts the remaining four.
    EXPECT_EQ(shown[0], "Some of the game's data could not be read.\n\n" + data.problems[0].substr(0, 97) + "...\n" +
                            data.problems[1].substr(0, 97) + "...\n...and 4 more.");
}

TEST(GameData, TheShippedFilesHaveNoFaultAndNoFinding) {
    // Reads the real files from disk, so a slip in the shipped data fails here with its own
    // message.
    const GameData data =
        loadGameData([](std::string_view path) { return platform::readFile(shippedAssets() / path); });

    EXPECT_THAT(data.problems, IsEmpty());
    // ADD_FAILURE does not stop the test, so one run lists the findings together.
    for (const Finding& finding : validateEvents(data))
        ADD_FAILURE() << finding.message;
    for (const Finding& finding : validateNamedFlags(data))
        ADD_FAILURE() << finding.message;
}

// Code that asks for a flag by name would wait in vain if the data spelt it otherwise. The flag is
// respelt both where an option grants it and where an item names it, because a single row with the
// right name left would satisfy the validator.
TEST(Validator, AFlagThatTheCodeNamesMustBeNamedByTheData) {
    GameData data = loadGameData([](std::string_view path) { return platform::readFile(shippedAssets() / path); });
    // A writer's slip in every row that names it.
    for (EventOption& option : data.eventOptions)
        for (ChangeRecord& change : option.ChangeOnSuccess)
            if (change.item == "foundBicycle")
                change.item = "foundBicycel";
    for (Item& item : data.items)
        if (item.Found == "foundBicycle")
            item.Found = "foundBicycel";

    std::vector<std::string> messages;
    for (const Finding& finding : validateNamedFlags(data))
        messages.push_back(finding.message);
    EXPECT_THAT(messages, testing::Contains(
                              "Validation error: the city map's vehicles names the flag foundBicycle, which no data "
                              "file names."));
    // One flag may be named by several parts of the code, and each part gets its own finding: here
    // the city map's vehicles and the discoveries.
    EXPECT_THAT(messages, testing::Contains(HasSubstr("the discoveries names the flag foundBicycle")));
}

// The builder is run against rows in memory, with a writer that refuses one file. The rows are
// sparse and would not pass the loader, but the builder reads the flag names out of them all the
// same. Event 12 is given viewed21 on purpose, to draw a finding about flags that do not match.
TEST(SessionBuilder, ListsEachFlagOnceWhereItIsFirstNamedAndWritesWhatItCan) {
    const AssetReader read = readerOf({{"data/Item.xml", "<Item><Found>foundRadio</Found></Item>"},
                                       {"data/Event.xml", R"(
        <Event>
            <EID>12</EID><IsU>1</IsU><SEDone>completed12</SEDone><SEView>viewed21</SEView><EventOption/>
            <ConditionToView><CTyp>CheckEvent</CTyp><CItm>doorOpen</CItm><CVal>true</CVal></ConditionToView>
            <ChangeOnSuccess><COSItm>supplies</COSItm><COSMod>1</COSMod></ChangeOnSuccess>
            <ChangeOnSuccess><COSItm>foundRadio</COSItm><COSMod>true</COSMod></ChangeOnSuccess>
        </Event>
        <Event><EID>13</EID><SEDone>completed13</SEDone><SEView>viewed13</SEView></Event>)"},
                                       {"data/EventOption.xml", R"(
        <EventOption>
            <EID>12</EID><EOID>1</EOID>
            <ConditionToView><CTyp>CheckEvent</CTyp><CItm>hasKey</CItm><CVal>true</CVal></ConditionToView>
            <ChangeOnSuccess><COSItm>completed12</COSItm><COSMod>true</COSMod></ChangeOnSuccess>
            <ChangeOnSuccess><COSItm>scoreBonusKind</COSItm><COSMod>true</COSMod></ChangeOnSuccess>
        </EventOption>)"}});
    Files written;
    // Refuses sessionVars.txt before the emplace is reached, so that file is not stored. For the
    // others, emplace also returns false when a name is written a second time, which would show up
    // as a failed write.
    const auto write = [&](const std::filesystem::path& file, std::string_view text) {
        return file != "sessionVars.txt" && written.emplace(file, text).second;
    };
    std::vector<std::string> log;
    const Log print = [&](std::string_view line) { log.emplace_back(line); };
    Random random(1);
    SessionBuilder{.read = read, .write = write, .print = print, .printAndPop = print}.createSessionList(random);

    // The refused file is reported, and the checks below show that the builder goes on to write
    // the other two.
    EXPECT_THAT(log, testing::IsSupersetOf({"SessionBuilder: New event found, adding: foundRadio",
                                            "SessionBuilder: Event already exists, not adding: foundRadio",
                                            "SessionBuilder: Failure to open file!"}));
    // The order is that of first mention: two built-in flags, the item's flag, then for event 12
    // its own flags, its condition and the changes of its option, then event 13. hasKey comes last
    // because the view conditions of options are read after the events. foundRadio and completed12
    // are named twice but listed once, and supplies is absent since it is a quantity, not a flag.
    EXPECT_EQ(written["sessionVarsDebug.txt"], "\ncanViewExplore\ncanViewSave\nfoundRadio\ncompleted12\nviewed21\ndoorO"
                                               "pen\nscoreBonusKind\ncompleted13\nviewed13\nhasKey");
    // Files this small name hardly any of the flags that the code names, and the report says so after the rest.
    EXPECT_THAT(written["sessionVarsErrors.txt"],
                testing::StartsWith("\nValidation error: Encounter ID#12 COMPLETED and VIEWED flag's are not similar! "
                                    "Was: 12\\21\nValidation error: the home's doors names the flag canViewRest"));
}

// The listing holds two sessions, and splitting at generateDebugSession parts the default one from
// the tester's one. Keys and flags are deliberately not in alphabetical order: zoo stays before
// attic and viewed1 before completed1, as in the layout.
TEST(SessionBuilder, ListsTheDefaultsInTheOrderOfTheDataAndDrawsOnlyTheTestersNumbers) {
    const SessionLayout layout{.locationKeys = {"zoo", "attic"}, .flags = {"viewed1", "completed1"}};
    // Both listings draw from this one generator, so its state has moved on by the second call.
    // Seeding it anew in between would make the tester's parts equal and defeat the last check.
    Random random(1);
    const auto first = split(sessionListing(layout, random), "generateDebugSession");
    const auto second = split(sessionListing(layout, random), "generateDebugSession");

    EXPECT_THAT(first.at(0), testing::ContainsRegex("slot = 0;.*\"Hammer\";.*zoo = 0;.*attic = 0;.*viewed1 = false;.*"
                                                    "completed1 = false;.*maxSuppliesLevel = 200;.*melee = 15;"));
    // The tester's session starts in another slot, with flags already true and a higher melee, 25
    // instead of 15.
    EXPECT_THAT(first.at(1), testing::ContainsRegex("slot = 3;.*knowDaysLeft = true;.*viewed1 = true;.*melee = 25;.*"
                                                    "maxSuppliesLevel = 200;"));
    // The default part must not depend on chance, or each run of the builder would produce a
    // different listing.
    EXPECT_EQ(first[0], second.at(0));
    EXPECT_NE(first[1], second.at(1));
}

// Each row spoils a sound event and option in one way and expects exactly one finding, so a rule
// that fires when it should not fails the test too. With EID 0 the id is the sole complaint,
// although the option then belongs to no event.
TEST(Validator, FindsEachKindOfMistake) {
    const struct {
        // A plain function pointer is enough, as none of these lambdas captures anything.
        void (*spoil)(Event&, EventOption&);
        std::string message;
    } cases[]{
        {[](auto& e, auto&) { e.EID = 0; }, "MISSING ENCOUNTER ID!: 1"},
        {[](auto& e, auto&) { e.SEView = ""; }, "Encounter ID#12 is missing EventViewed flag!"},
        {[](auto& e, auto&) { e.SEView = "veiwed12"; }, "Encounter ID#12 'Viewed' misspelled, was: veiwed"},
        {[](auto& e, auto&) {
             // An empty value counts as missing; the type and the item alone do not make a
             // condition.
             e.ConditionToView = {{"HasMinimum", "melee", ""}};
         },
         "Encounter ID#12, trackingID#7: missing VC VALUE (mandatory)."},
        {[](auto& e, auto&) {
             // PlaySound is a known kind and draws no finding. It is there to show that the
             // message counts conditions from 1 and names the second.
             e.ConditionToView = {{"PlaySound", "x", "y"}, {"Has", "x", "y"}};
         },
         "Encounter ID#12, condition#2: VC has unknown Type, was: Has"},
        {[](auto& e, auto&) {
             // An event that needs its own viewed or completed flag to succeed would be waiting
             // for itself.
             e.ConditionToSucceed = {{"CheckEvent", "viewed12", "true"}};
         },
         "Encounter ID#12, criteria#1: SC is checking for it's own Viewed/Completed flag!."},
        {[](auto& e, auto&) { e.FDesc = ""; },
         "Encounter ID#12, trackingID#7: missing FDesc (mandatory, as this has a SC)."},
        {[](auto&, auto& o) { o.ChangeOnSuccess = {}; },
         "Encounter ID#12: Is never set to completed by itself! Completed flag: completed12"},
        {[](auto&, auto& o) {
             // As above, a valid condition goes first, so that the number in the message is seen
             // to be the position.
             o.ConditionToView = {{"PlaySound", "x", "y"}, {}};
         },
         "VC>CTyp missing for Condition#2, EncounterOption ID#3, which belongs to Encounter ID#12.  This is "
         "mandatory."},
        {[](auto&, auto& o) {
             // Changes on failure need a success condition that can fail, and this option has
             // none.
             o.ChangeOnFailure = {{"supplies", -1}};
         },
         "EncounterOption ID#3, which belongs to Encounter ID#12: has CoF(s), but no SC that could ever trigger them."},
    };
    // The event has a success condition, which is why FDesc is mandatory. Together with the option
    // below it must satisfy the validator in full, as a fault of its own would add a second
    // finding to each case.
    Event event{{.EID = 12, .WDesc = "Yes.", .FDesc = "No.", .ConditionToSucceed = {{"HasMinimum", "melee", "1"}}}};
    event.TID = 7;
    event.IsU = true;
    event.SEDone = "completed12";
    event.SEView = "viewed12";
    // Setting completed12 is what lets the event count as finished; the row that empties
    // ChangeOnSuccess takes this away. The trailing 3 is the option's own id, which the messages
    // quote.
    const EventOption option{{.EID = 12, .ChangeOnSuccess = {{"completed12", "true"}}}, 3};

    for (const auto& [spoil, message] : cases) {
        // The data is copied anew for each case, so one spoilt event does not reach the next.
        GameData data{.events = {event}, .eventOptions = {option}};
        spoil(data.events[0], data.eventOptions[0]);
        EXPECT_THAT(validateEvents(data),
                    ElementsAre(testing::Field(&Finding::message, "Validation error: " + message)));
    }
}

} // namespace
} // namespace duskhold
