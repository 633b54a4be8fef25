/*
 * Tests how a fight is put together, either by spending a budget on catalogue monsters or by
 * following a template. The fixture fills a small catalogue and a set of templates, and reads
 * plans back as strings of one-letter names. Generated fights are drawn many times to collect the
 * possible outcomes, while a template's plan is also turned into monsters to check where they
 * stand.
 */
#include "combat/encounter_builder.h"

#include "combat/fight_fixture.h"
#include "rules/data/game_data.h"

#include <set>

namespace duskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EncounterBuilderTest : public FightTest {
protected:
    EncounterBuilderTest() {
        // They cost 4, 8, 12 and 4; E could never reach the survivor, and is neither drawn nor sent.
        Monster backwards = row(5, "E", 1, 5);
        backwards.SpeedLow = -2;
        data.monsters = {row(1, "A", 1, 5), row(2, "B", 1, 10), row(3, "C", 2, 15), row(4, "D", 3, 5), backwards};
        // Template 7 places two monsters, one at either side, and leaves the place of the third
        // open. The others have a gap or an error: 8 is empty, 10 and 13 name the unknown monster
        // 99, 11 asks for an impossible distance and 12 uses E.
        data.combatTemplates = {{7, "Ambush", "", "boss2", FightMusic::Boss, {{2, 0, 0}, {1, 50, 100}, {3}}},
                                {8},
                                {10, "", "", "", {}, {{1}, {99}}},
                                {11, "", "", "", {}, {{1, 1e9}}},
                                {12, "", "", "", {}, {{5}}},
                                {13, "", "", "", {}, {{99}}}};
    }

    static Monster row(int id, std::string name, int level, double rating) {
        return {id, std::move(name), Brain::Zombie, 3, 4, 2, 2, 1, 1, 10, "", level, rating};
    }

    static std::string names(const FightPlan& plan) {
        std::string all;
        for (const SpawnOrder& order : plan.listOfMonsters)
            all += order.monster->MonsterName;
        return all;
    }

    // 200 draws make it practically certain that each possible fight turns up; the set drops
    // repeats and sorts them.
    std::set<std::string> possibleFights(double levelCap, double budget) {
        std::set<std::string> fights;
        for (int n = 0; n < 200; ++n)
            fights.insert(names(builder.startGeneratedCombat(levelCap, budget)));
        return fights;
    }

    GameData data;
    // Built before the constructor fills data and before tests replace its monsters, so it relies
    // on seeing data by reference, and data has to be declared first.
    EncounterBuilder builder{data, fight.arena, random, outlets};
};

TEST_F(EncounterBuilderTest, ABudgetBuysTheLastCandidateFirstAndThenWhateverFits) {
    // C costs 12 of 20 and is bought first, leaving 8 for A or B; after A, the remaining 4 stay
    // unspent.
    EXPECT_THAT(possibleFights(2, 20), ElementsAre("CA", "CB"));
    // B leaves 10 of 18, enough for two of A or one more B.
    EXPECT_THAT(possibleFights(1, 18), ElementsAre("BAA", "BB"));
    EXPECT_THAT(possibleFights(0, 3), ElementsAre("A")) << "raised to level 1 and a budget of 6";
    data.monsters = {row(1, "A", 5, 5)};
    EXPECT_THAT(possibleFights(4, 50), ElementsAre(""));
    EXPECT_THAT(outlets.errors, ElementsAre());
}

TEST_F(EncounterBuilderTest, AMonsterThatCostsNothingIsReportedAndLeftOut) {
    data.monsters = {row(1, "A", 1, 10), row(2, "Z", 1, 0)};
    EXPECT_EQ(names(builder.startGeneratedCombat(1, 16)), "AA");
    EXPECT_THAT(outlets.errors, ElementsAre(HasSubstr("Monster #2")));
}

TEST_F(EncounterBuilderTest, ABudgetThatCannotBeUsedUpStillGivesAFight) {
    // Near 1e19 a double cannot register a subtraction of 4 or 8, so the budget does not shrink
    // and the limit of 200 monsters ends the buying.
    EXPECT_EQ(builder.startGeneratedCombat(1, 1e19).listOfMonsters.size(), 200u);
}

TEST_F(EncounterBuilderTest, ATemplatePlacesItsMonstersAlikeOnAnyScreen) {
    for (const Box visible : {Box{0, 0, 1280, 720}, Box{-220, 0, 1720, 720}}) {
        fight.monsterGroups.clear();
        fight.allMonsters.clear();
        fight.arena.visible = visible;
        const FightPlan plan = builder.plan({true, CombatStartType::Template, 7});
        ASSERT_EQ(names(plan), "BAC");
        createMonsters(fight, plan.listOfMonsters);

        const CombatMonster &near = fight.allMonsters[0], &far = fight.allMonsters[1];
        EXPECT_DOUBLE_EQ(near.position.x + near.stats.imgWidth / 2, visible.x + 227);
        EXPECT_DOUBLE_EQ(far.position.x + far.stats.imgWidth / 2, visible.right() - 227);
        EXPECT_DOUBLE_EQ(near.scale, 1.3);
        EXPECT_DOUBLE_EQ(near.position.y, 720);
        EXPECT_DOUBLE_EQ(far.position.y, 360);
        EXPECT_THAT(fight.allMonsters[2].distance(), testing::AllOf(testing::Ge(15), testing::Le(60)));
        // The row's health of 3 to 4 comes out doubled, as 6 to 8.
        EXPECT_THAT(near.stats.healthMax, testing::AnyOf(6, 7, 8));
    }
}

TEST_F(EncounterBuilderTest, AMonsterThatTheCatalogueLacksIsLeftOutOfItsFight) {
    EXPECT_EQ(names(builder.plan({true, CombatStartType::Template, 10})), "A");
    EXPECT_THAT(outlets.errors, ElementsAre());
}

TEST_F(EncounterBuilderTest, TheBackdropIsTheTemplatesOrOneOfEight) {
    EXPECT_EQ(builder.chooseBackground(builder.startTemplateCombat(7)), "image_background_combat_boss2.jpg");
    EXPECT_EQ(builder.chooseBackground({.templateBackground = "Boss"}), "Boss");
    std::set<std::string> drawn;
    for (int n = 0; n < 200; ++n)
        drawn.insert(builder.chooseBackground({}));
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(*drawn.rbegin(), "image_background_combat_normal_8.jpg");
}

TEST_F(EncounterBuilderTest, AStartThatIsRefusedSaysWhyAndBringsNoMonsters) {
    // In the first row plan() refuses level 0, although startGeneratedCombat, called directly,
    // raises it to 1.
    const std::pair<CombatHandOff, std::string> cases[]{
        {{true, CombatStartType::Generated, 0, 50}, "combatStartValue is NULL or <1: 0"},
        {{true, std::nullopt, 1}, "Unknown combatStartType"},
        {{true, CombatStartType::Template, 9}, "No match found in template list for template#9!"},
        {{true, CombatStartType::Template, 8}, "Matched template #8 has no monsters!"},
        {{true, CombatStartType::Template, 13}, "Matched template #13 has no monsters!"},
        {{true, CombatStartType::Template, 11},
         "#11 cannot be fought: StartDistance must be from 0 to 100: 1000000000"},
        {{true, CombatStartType::Template, 12}, "#12 cannot be fought: SpeedLow must be 1 or more: -2"},
    };
    for (const auto& [handOff, error] : cases) {
        outlets.errors.clear();
        const FightPlan plan = builder.plan(handOff);
        EXPECT_EQ(names(plan), "");
        // Templates 8 and 13 are found and stay in the plan even though they bring no monsters; 11
        // and 12 are dropped.
        EXPECT_EQ(plan.currentTemplate != nullptr, handOff.combatStartValue == 8 || handOff.combatStartValue == 13);
        EXPECT_THAT(outlets.errors, ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace duskhold
