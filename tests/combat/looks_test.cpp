/*
 * Checks which picture a monster gets, so that monsters of a kind can be told apart. Looks are
 * first tested on made-up kinds spawned at random places and read back from left to right. Further
 * tests load the shipped game data and compare its monsters and fights with the picture files. The
 * last one covers pictures that change for a particular fight.
 */
#include "combat/looks.h"

#include "combat/fight_fixture.h"
#include "rules/data/game_data.h"
#include "support/folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace duskhold {
namespace {

class Looks : public FightTest {
protected:
    // Spawned monsters keep a pointer to their row and are found again by its address, so a test
    // has to keep the returned copy alive.
    static Monster kind(std::string picture) {
        Monster row = zombie();
        row.ImagePath = std::move(picture);
        return row;
    }

    /// Spawns them at random places, as a generated fight does.
    void spawnMany(const Monster& row, int count) {
        const std::vector<SpawnOrder> orders(count, SpawnOrder{&row});
        createMonsters(fight, orders);
    }

    /// The looks of one kind from left to right; of two in one place, the later one is taken to stand to the right.
    std::vector<Look> row(const Monster& of) const {
        // With the id as second part of the key, two monsters at one x stay separate entries;
        // emplace would drop the second of two equal keys.
        std::map<std::pair<double, int>, Look> byX;
        for (const CombatMonster& monster : fight.allMonsters)
            if (monster.row == &of)
                byX.emplace(std::pair{monster.position.x, monster.stats.id}, monster.look);
        std::vector<Look> looks;
        for (const auto& [x, look] : byX)
            looks.push_back(look);
        return looks;
    }
};

TEST_F(Looks, NeighboursOfAKindNeverLookAlike) {
    const Monster walker = kind("image_monster_simple.png"), wisp = kind("image_monster_wisp.png");
    // Places and looks depend on the generator, so the rule is tried on eight different fields,
    // cleared in between.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        random = Random(seed);
        fight.allMonsters.clear();
        fight.monsterGroups.clear();
        spawnMany(walker, 9);
        spawnMany(wisp, 1);
        spawnMany(walker, 3); // As the sandbox adds them, to a field that is already full.
        spawnMany(wisp, 1);

        const std::vector<Look> walkers = row(walker);
        ASSERT_EQ(walkers.size(), 12u);
        // Walkers have several takes, so neighbours must differ in the take itself, not just by
        // mirroring.
        for (std::size_t n = 1; n < walkers.size(); ++n)
            EXPECT_NE(walkers[n - 1].take, walkers[n].take) << "seed " << seed << ", walkers " << n << " and " << n + 1;
        const std::vector<Look> wisps = row(wisp);
        // The wisp has a single take, which leaves mirroring to set the two apart.
        EXPECT_NE(wisps[0], wisps[1]) << "seed " << seed;
        EXPECT_EQ(wisps[0].take, 1);
        EXPECT_EQ(wisps[1].take, 1);
    }
}

TEST_F(Looks, ALetteredKindIsNeverMirroredButStillAlternates) {
    const Monster police = kind("image_monster_armored.png");
    spawnMany(police, 4);
    const std::vector<Look> looks = row(police);
    for (std::size_t n = 0; n < looks.size(); ++n) {
        EXPECT_FALSE(looks[n].mirrored);
        if (n > 0) {
            EXPECT_NE(looks[n - 1], looks[n]);
        }
    }
}

TEST_F(Looks, AKindShowsEveryTakeBeforeItRepeatsOne) {
    const Monster dog = kind("image_monster_dog.png");
    // Three dogs have to show three different takes, so none comes up twice while another is
    // unused.
    spawnMany(dog, 3);
    std::set<int> takes;
    for (const Look& look : row(dog))
        takes.insert(look.take);
    EXPECT_EQ(takes.size(), 3u);
}

TEST_F(Looks, TheSameSeedGivesTheSameLooks) {
    const Monster soldier = kind("image_monster_soldier.png");
    spawnMany(soldier, 5);
    const std::vector<Look> first = row(soldier);
    fight.allMonsters.clear();
    fight.monsterGroups.clear();
    // The fixture starts from seed 7, so this puts the generator back to where the first spawn
    // began.
    random = Random(7);
    spawnMany(soldier, 5);
    EXPECT_EQ(row(soldier), first);
}

TEST(TakeFile, IsTheNamedFileOrANumberedOneBesideIt) {
    // Take 1 is the file as named; later takes put their number before the extension.
    const std::pair<int, std::string_view> cases[]{
        {1, "image_monster_fast.png"}, {2, "image_monster_fast_2.png"}, {3, "image_monster_fast_3.png"}};
    for (const auto& [take, file] : cases)
        EXPECT_EQ(takeFile("image_monster_fast.png", take), file);
    EXPECT_EQ(takesOf("image_monster_fast.png"), 7);
    EXPECT_EQ(takesOf("image_monster_wisp.png"), 1);
}

GameData shippedData() {
    const auto read = [](std::string_view path) -> std::optional<std::string> {
        std::ifstream file(shippedAssets() / path);
        std::ostringstream text;
        text << file.rdbuf();
        // A file that could not be opened gives nullopt, which tells it from an empty one.
        return file ? std::optional(text.str()) : std::nullopt;
    };
    return loadGameData(read);
}

TEST(TakeFile, EveryTakeOfTheCatalogueIsShipped) {
    const GameData data = shippedData();
    // An empty catalogue would let the loop pass without checking anything.
    ASSERT_FALSE(data.monsters.empty());
    for (const Monster& monster : data.monsters)
        for (int take = 1; take <= takesOf(monster.ImagePath); ++take)
            EXPECT_TRUE(std::filesystem::exists(shippedAssets() / "images" / takeFile(monster.ImagePath, take)))
                << takeFile(monster.ImagePath, take);
}

TEST(TakeFile, NoScriptedFightShowsOneTakeTwice) {
    const GameData data = shippedData();
    ASSERT_FALSE(data.combatTemplates.empty());
    for (const CombatTemplate& fight : data.combatTemplates) {
        // Counted by picture, not by monster, since two monsters sharing a picture also share its
        // takes. Monsters the catalogue lacks are passed over.
        std::map<std::string_view, int> shown;
        for (const TemplateMonster& spawn : fight.CombatTemplateHasMonster)
            if (const auto monster = std::ranges::find(data.monsters, spawn.MonsterID, &Monster::MonsterID);
                monster != data.monsters.end())
                ++shown[monster->ImagePath];
        for (const auto& [picture, count] : shown)
            EXPECT_GE(takesOf(picture), count)
                << "fight " << fight.TrackingID << " shows " << count << " of " << picture;
    }
}

TEST_F(Looks, TheBoardwalksMascotWearsHisWhaleOnlyInHisOwnFight) {
    const GameData data = shippedData();
    const auto byID = [&](int id) { return &*std::ranges::find(data.monsters, id, &Monster::MonsterID); };
    const Monster* fat = byID(3);
    const Monster* runner = byID(2);
    createMonsters(fight, std::vector{SpawnOrder{fat}, SpawnOrder{runner}, SpawnOrder{fat}});
    const auto pictures = [&] {
        // A multiset, so that two monsters in the same picture count as two.
        std::multiset<std::string> shown;
        for (const CombatMonster* monster : fight.monsterGroups)
            shown.insert(pictureOf(monster->row->ImagePath, monster->look));
        return shown;
    };

    // 42 is tried first because dressing for 9 changes the looks in place.
    dressForTheStory(fight.monsterGroups, 42);
    EXPECT_EQ(pictures().count("image_monster_salty.png"), 0u);
    dressForTheStory(fight.monsterGroups, 9);
    // Both monsters of row 3 change, while the runner between them keeps its usual picture.
    EXPECT_EQ(pictures().count("image_monster_salty.png"), 2u);
    EXPECT_EQ(std::ranges::count_if(pictures(),
                                    [](const std::string& file) { return file.starts_with("image_monster_fast"); }),
              1);
    EXPECT_TRUE(std::filesystem::exists(shippedAssets() / "images" / "image_monster_salty.png"));
}

} // namespace
} // namespace duskhold
