/*
 * Puts single change records and whole lists through the changer and checks what they do to the
 * session, the icon buffer and the outlets. Each table case starts from a fresh RulesInPlay, so it
 * sees nothing that another left behind. Sessions are compared whole, which also catches a change
 * to a number that the case does not mention.
 */
#include "rules/rules_fixture.h"

namespace duskhold {
namespace {

using Shown = std::vector<std::pair<std::string, double>>;

Shown shown(const Changer& changer) {
    // Pictures are dropped here; the test of flags below compares a whole ChangeIcon.
    Shown result;
    for (const ChangeIcon& icon : changer.getIconBuffer())
        result.emplace_back(icon.label, icon.amount);
    return result;
}

/// The numbers of a session, under the words that change them.
double& quantity(SessionRecord& s, std::string_view name) {
    Maxes& maxes = s.survivor.maxes;
    // The pointers reach into the caller's session, so the returned reference is good for as long
    // as that session lives.
    const std::map<std::string_view, double*> fields{{"daysLeft", &s.daysLeft},
                                                     {"daysPlayed", &s.daysPlayed},
                                                     {"supplies", &s.supplies},
                                                     {"c4", &s.explosivesMinor},
                                                     {"tnt", &s.explosivesMajor},
                                                     {"health", &s.survivor.physicalHealth},
                                                     {"psyche", &s.survivor.mentalHealth},
                                                     {"maxMelee", &maxes.maxSkill[Skill::Melee]},
                                                     {"maxHealth", &maxes.maxPhysicalLevel},
                                                     {"maxPsyche", &maxes.maxMentalLevel},
                                                     {"maxSupplies", &maxes.maxSuppliesLevel}};
    const auto skill = skillNamed(name);
    // Skill names are tried before the map. A name known to neither makes at() throw, which fails
    // the test.
    return skill ? s.survivor.skills[*skill] : *fields.at(name);
}

// Amounts are scaled by kind. From the starting 10 supplies, -1 takes 2 and -3 takes 7, while 4
// adds 11. Lockpicking 3 adds 6, but stealth -4 takes 4. Icons show the change after bounding:
// health 95 plus 10 stops at 100 and shows 5. A supplies icon drops the fraction, so losing the
// last 0.5 shows nothing, while TNT keeps its 0.3.
TEST(Changer, ScalesAndBoundsAmountsAndShowsWhatReallyChanged) {
    // Lowering a cap drags the value down with it: melee 90 becomes 80 without an icon of its own,
    // while health and supplies get a second icon. Supplies of 250, already above the cap, are
    // left alone by a gain. A bomb is paid from C4 if there is a whole one, else from TNT; 0.6 C4
    // and 0.5 TNT pay nothing.
    const struct {
        Shown before;
        ChangeRecord record;
        // Names just what differs from before; the rest must stay equal.
        Shown after;
        Shown icons;
    } cases[]{
        {{}, {"supplies", "-1"}, {{"supplies", 8}}, {{"Supplies", -2}}},
        {{}, {"supplies", -3}, {{"supplies", 3}}, {{"Supplies", -7}}},
        {{}, {"supplies", 4}, {{"supplies", 21}}, {{"Supplies", 11}}},
        {{}, {"supplies", 0}, {}, {}},
        {{{"supplies", 3}}, {"supplies", -5}, {{"supplies", 0}}, {{"Supplies", -3}}},
        {{{"supplies", 0.5}}, {"supplies", -1}, {{"supplies", 0}}, {}},
        {{{"supplies", 190}}, {"supplies", 10}, {{"supplies", 200}}, {{"Supplies", 10}}},
        {{{"supplies", 250}}, {"supplies", 2}, {}, {}},
        {{{"daysLeft", 0}}, {"days", -1}, {{"daysPlayed", 1}}, {{"Days", -1}}},
        {{}, {"days", -1}, {{"daysLeft", 179}, {"daysPlayed", 1}}, {{"Days", -1}}},
        {{}, {"daysLeft", 40}, {{"daysLeft", 220}}, {{"Days Left", 40}}},
        {{}, {"daysFake", -1}, {}, {{"Days", -1}}},
        {{{"health", 95}}, {"physicalHealth", 10}, {{"health", 100}}, {{"Physical Health", 5}}},
        {{{"health", 100}}, {"physicalHealth", 10}, {}, {}},
        {{{"psyche", 4}}, {"mentalHealth", -10}, {{"psyche", 0}}, {{"Mental Health", -4}}},
        {{}, {"lockpicking", 3}, {{"lockpicking", 16}}, {{"Lockpicking", 6}}},
        {{{"lockpicking", 99}}, {"lockpicking", 1}, {{"lockpicking", 100}}, {{"Lockpicking", 1}}},
        {{}, {"stealth", -4}, {{"stealth", 6}}, {{"Stealth", -4}}},
        {{{"stealth", 0}}, {"stealth", -5}, {}, {}},
        {{{"melee", 90}}, {"maxMelee", -20}, {{"maxMelee", 80}, {"melee", 80}}, {{"Melee Cap", -20}}},
        {{}, {"maxMental", 5}, {{"maxPsyche", 105}}, {{"Mental Health Cap", 5}}},
        {{{"health", 90}},
         {"maxPhysical", -20},
         {{"maxHealth", 80}, {"health", 80}},
         {{"Physical Health Cap", -20}, {"Physical Health", -10}}},
        {{{"supplies", 199.5}},
         {"maxSupplies", -50},
         {{"maxSupplies", 150}, {"supplies", 150}},
         {{"Supplies Cap", -50}, {"Supplies", -49}}},
        {{{"c4", 98}}, {"explosivesMinor", 5}, {{"c4", 100}}, {{"C4", 2}}},
        {{}, {"explosivesMajor", "0.3"}, {{"tnt", 0.3}}, {{"TNT", 0.3}}},
        {{{"c4", 1}, {"tnt", 2}}, {"bomb", -1}, {{"c4", 0}}, {{"C4", -1}}},
        {{{"c4", 0.6}, {"tnt", 2}}, {"bombs", -1}, {{"tnt", 1}}, {{"TNT", -1}}},
        {{{"c4", 0.6}, {"tnt", 0.5}}, {"bombs", -1}, {}, {}},
    };
    for (const auto& [before, record, after, icons] : cases) {
        SCOPED_TRACE(record.item + " " + record.change.text());
        RulesInPlay game;
        for (const auto& [name, value] : before)
            quantity(game.session(), name) = value;
        // Copied after the starting values are in and before makeChange runs, so the after list is
        // the one difference expected.
        SessionRecord expected = game.session();
        for (const auto& [name, value] : after)
            quantity(expected, name) = value;

        // True means that the record was understood, not that something changed: supplies 0
        // returns it too.
        EXPECT_TRUE(game.rules.changer.makeChange(record));
        EXPECT_TRUE(game.session() == expected);
        EXPECT_EQ(shown(game.rules.changer), icons);
        EXPECT_THAT(game.outlets.errors, IsEmpty());
    }
}

// A zero is refused for a cap, though the table above accepts it for supplies. ByDifficulty wants
// exactly two parts, such as 3|easy or 3|45, and endings run from 1 to 8.
TEST(Changer, ARefusedRecordIsReportedAndChangesNothing) {
    const std::pair<ChangeRecord, std::string> cases[]{
        {{"", 1}, "ITEM WAS NULL"},
        {{"supplies", {}}, "MODIFIER WAS NULL"},
        {{"supplies", "lots"}, "not a number: lots"},
        {{"maxSupplies", "0"}, "makeChange: maxSupplies: !WARNING!"},
        {{"maxStealth", 0}, "makeChange: maxSkill: !WARNING!"},
        {{"ByTemplate", "boss"}, "not a number: boss"},
        {{"ByDifficulty", "3"}, "wasn't 2, was 1"},
        {{"ByDifficulty", "3|hard|x"}, "wasn't 2, was 3"},
        {{"ByDifficulty", "|hard"}, "results were nil!2"},
        {{"ByDifficulty", "3|extreme"}, "Found: extreme"},
        {{"ByDifficulty", "3|0"}, "Found: 0"},
        {{"EndGame", 0}, "wasn't from 1-8, was: 0"},
        {{"EndGame", "9"}, "wasn't from 1-8, was: 9"},
    };
    for (const auto& [record, complaint] : cases) {
        SCOPED_TRACE(complaint);
        RulesInPlay game;
        const SessionRecord before = game.session();

        EXPECT_FALSE(game.rules.changer.makeChange(record));
        EXPECT_THAT(game.outlets.errors, ElementsAre(HasSubstr(complaint)));
        EXPECT_TRUE(game.session() == before);
        // A refused fight or ending must not leave a half-started one behind in the state outside
        // the session.
        EXPECT_FALSE(game.rules.handOff.inCombat || game.rules.play.gameEnding);
        EXPECT_EQ(game.outlets.fights + game.outlets.endings, 0);
    }
}

TEST(Changer, AGeneratedFightTakesItsBudgetFromTheArea) {
    // The budget of area 2 is 13: easy takes 0.8 of it, 10.4, and hard 1.2 of it, 15.6. A bare
    // number such as 45 replaces it.
    for (const auto& [value, budget] : {std::pair{"3|easy", 10.4}, {"3|medium", 13}, {"3|hard", 15.6}, {"3|45", 45}}) {
        RulesInPlay game(oneFight());
        // The area must be set before the change, because the budget is looked up while the record
        // is applied.
        game.rules.play.exploreAreaID = 2;
        game.rules.changer.makeChange({"ByDifficulty", value});

        const CombatHandOff& handOff = game.rules.handOff;
        EXPECT_TRUE(handOff.inCombat);
        EXPECT_EQ(handOff.combatStartType, CombatStartType::Generated);
        EXPECT_EQ(handOff.combatStartValue, 3);
        EXPECT_DOUBLE_EQ(handOff.combatEndValue, budget);
        EXPECT_EQ(game.outlets.fights, 1);
    }

    RulesInPlay game;
    game.rules.play.exploreAreaID = 20;
    EXPECT_FALSE(game.rules.changer.makeChange({"ByDifficulty", "3|easy"}));
}

TEST(Changer, AnEndingInMidDayResetsTheSearchClock) {
    RulesInPlay game;
    game.rules.play.searchTicks = 14;
    game.rules.changer.makeChange({"EndGame", "8"});

    // The ending is marked twice, in the running play and in the session.
    EXPECT_TRUE(game.rules.play.gameEnding && game.session().gameFinished);
    EXPECT_EQ(game.rules.play.gameEndingToPlay, 8);
    EXPECT_EQ(game.rules.play.searchTicks, 0);
    EXPECT_EQ(game.outlets.endings, 1);
}

TEST(Changer, FlagsKeepTheirFormAndAnnounceDiscoveriesAndQuests) {
    RulesInPlay game;
    Changer& changer = game.rules.changer;
    changer.makeChange({"viewed12", true});
    changer.makeChange({"foundElectronicsKit", "true"});

    // A boolean stays a boolean and a text stays a text. Readers tell the two forms apart, so
    // converting one here would change what they see.
    EXPECT_TRUE(game.session().events.holds("viewed12", true));
    EXPECT_TRUE(game.session().events.holds("foundElectronicsKit", "true"));
    EXPECT_THAT(changer.getIconBuffer(),
                ElementsAre(ChangeIcon{"Found: Electronics Kit (+5% Lockpicking)", "image_icon_newgear.png", 1}));
    EXPECT_FALSE(changer.madeQuestStep());

    changer.makeChange({"completed112", "true"});
    changer.makeChange({"completed113", "true"});
    EXPECT_TRUE(changer.madeQuestStep());
    changer.clearBuffer();
    // clearBuffer forgets the quest step along with the icons.
    EXPECT_FALSE(changer.madeQuestStep());
}

// Health -60 can be paid and -61 cannot; supplies -4 can and -5 cannot. Any refuses the list on
// such a shortage. Major lets supplies run out with a warning but refuses when days or health
// would, and None applies the list without a message.
TEST(Changer, AListIsPaidInFullOrNotAtAll) {
    using enum FailOnValidation;
    const struct {
        ChangeList list;
        FailOnValidation mode;
        bool applied;
        std::string response;
    } cases[]{
        {{{"days", -1}, {"supplies", -4}, {"physicalHealth", -60}}, Any, true, ""},
        {{{"days", -1}, {"supplies", -5}}, Any, false, "You'll run out supplies[^\n]*\n"},
        {{{"days", -1}, {"supplies", -5}}, Major, true, "You'll run out supplies[^\n]*\n"},
        {{{"days", -181}, {"physicalHealth", -61}}, Major, false, "In your state[^\n]*\nTime is running out[^\n]*\n"},
        {{{"days", -181}, {"physicalHealth", -61}}, None, true, ""},
    };
    for (const auto& [list, mode, applied, response] : cases) {
        RulesInPlay game;
        const SessionRecord before = game.session();

        EXPECT_EQ(game.rules.changer.attemptChanges(list, mode), applied);
        EXPECT_EQ(game.session() != before, applied);
        EXPECT_EQ(game.rules.changer.getIconBuffer().size(), applied ? list.size() : 0);
        // Health is complained of before days, though the list names days first.
        EXPECT_THAT(game.rules.changer.responseMessage(), testing::MatchesRegex(response));
    }
}

TEST(Changer, ConsolidatingSumsEqualItemsInOrderOfFirstAppearance) {
    // The texts "5" and "2" are added as numbers, and mentalHealth keeps the place of its first
    // mention, ahead of physicalHealth.
    const ChangeList merged =
        consolidateChanges({{{"days", -1}}, {{"mentalHealth", "5"}, {"physicalHealth", 3}}, {{"mentalHealth", "2"}}});
    EXPECT_EQ(merged, (ChangeList{{"days", -1}, {"mentalHealth", 7}, {"physicalHealth", 3}}));
}

} // namespace
} // namespace duskhold
