#include "drive/random_player.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "rules/rules.h"
#include "rules/session/session_json.h"
#include "shell/storage/save_slots.h"
#include "support/environment.h"
#include "support/game_fixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace duskhold {
namespace {

using Mood = RandomPlayer::Mood;

/// Far more than leaving any screen takes by chance, a lost fight included.
constexpr int stepsToFindTheWayOut = 4000;

/// Where a survivor stands when the random player takes over.
struct Start {
    const char* name;
    void (*prepare)(Game&);
    bool testersBuild = false;

    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

void wakeUp(Game& game) {
    game.session().helpscreens = {};
}

/// A survivor of tests/stress/saves, who got there by playing. The files hold only the flags that are set, and are
/// laid over a new survivor's so that they outlive changes to the story.
template <int Day>
void loadSave(Game& game) {
    const auto text = platform::readFile(sourceFolder() / fmt::format("tests/stress/saves/day_{}.json", Day));
    nlohmann::json record = encodeSession(game.session());
    record.merge_patch(nlohmann::json::parse(text.value()));
    game.session() = decodeSession(record).value();
}

/// Every place is open and most events are still to be met.
void findEverything(Game& game) {
    game.rules.presets.accelerateEarlyGame();
    SessionRecord& session = game.session();
    for (const auto& [flag, value] : Flags(session.events))
        if (flag.starts_with("found") || flag.starts_with("canView"))
            session.events.set(flag, true);
    session.survivor.skills = PerSkill::all(70);
    session.survivor.physicalHealth = session.survivor.mentalHealth = 90;
    session.supplies = 150;
}

/// Any mixture of flags, which opens the events at the far end of every chain.
void reachTheLastDays(Game& game) {
    findEverything(game);
    SessionRecord& session = game.session();
    for (const auto& [flag, value] : Flags(session.events))
        if (game.random.between(1, 3) > 1)
            session.events.set(flag, true);
    session.daysLeft = game.random.between(1, 4);
    session.daysPlayed = 180 - session.daysLeft;
}

const std::array starts{
    Start{"FirstDay", wakeUp},   Start{"Early", loadSave<5>},         Start{"Middle", loadSave<45>},
    Start{"Late", loadSave<90>}, Start{"LastDays", reachTheLastDays}, Start{"Tester", findEverything, true},
};

class RandomPlay : public GameFixture, public testing::WithParamInterface<Start> {
protected:
    void TearDown() override {}

    void startAfresh() {
        driver.reset();
        for (const auto& file : platform::listFolder(documents.path()))
            std::filesystem::remove_all(documents / file);
        options.settings.isProduction = !GetParam().testersBuild;
        options.settings.isDebug = options.settings.isTesting = GetParam().testersBuild;
        options.settings.useAds = dice.between(1, 4) == 1;
        restart();
        newSurvivor();
        GetParam().prepare(game());
        for (const int slot : {2, 1}) {
            session().slot = slot;
            game().saveSession();
        }
        enter("scene_home");
        if (dice.between(1, 4) > 1)
            setOut();
    }

    /// Most races are run in the searches and the fights, and chance alone is slow to get there.
    void setOut() {
        const Location& place = dice.pick(game().rules.data.locations);
        game().rules.play.exploreAreaID = session().events.isSet(place.Found) ? place.LocationID : 1;
        enter("scene_explore");
    }

    /// Quits on the spot, whatever is going on.
    void restart() {
        options.seed = dice.between(0, 1'000'000'000);
        log.clear();
        launch();
        player.emplace(game().engine, *driver, dice);
    }

    void play(int count) {
        for (int step = 0; step < count; ++step)
            ASSERT_NO_FATAL_FAILURE(act(Mood::Curious));
    }

    /// The slot screen can be reached from everywhere, and left again.
    void findTheWayOut() {
        const std::string& scene = game().engine.scenes().currentName();
        bool elsewhere = false;
        for (int step = 0; !elsewhere || scene != "scene_play"; ++step) {
            ASSERT_LT(step, stepsToFindTheWayOut) << "There is no way out." << story();
            if (scene == "scene_combat" && game().rules.handOff.combatStartType == CombatStartType::Debug)
                return; // The testers' sandbox ends only in death, and has a button that heals.
            elsewhere |= scene != "scene_play";
            ASSERT_NO_FATAL_FAILURE(act(Mood::Leaving));
        }
    }

    void act(Mood mood) {
        const std::string scene = game().engine.scenes().currentName();
        ++stepsIn[scene];
        ++steps;
        try {
            recent.push_back(fmt::format("{}: {}", scene, player->act(mood)));
        } catch (const std::exception& error) {
            FAIL() << error.what() << story();
        }
        if (recent.size() > 20)
            recent.pop_front();
        // The testers' tools can be asked for what makes no sense, and say so.
        if (!game().settings.isDebug)
            expectAllIsWell();
    }

    void expectAllIsWell() {
        ASSERT_FALSE(driver->sees("Unexpected error")) << story();
        if (game().engine.scenes().currentName() != "scene_home")
            return;
        ASSERT_FALSE(game().rules.handOff.inCombat) << "A fight was carried home." << story();
        ASSERT_EQ(game().rules.play.searchTicks, 0) << "The day was not ended." << story();
        ASSERT_FALSE(session().gameFinished) << "The game goes on after its ending." << story();
        ASSERT_GE(session().daysLeft, 0) << story();
    }

    void expectSavesAreReadable() {
        for (int slot = 1; slot <= slotCount; ++slot)
            saved(slot);
        ASSERT_THAT(platform::listFolder(documents.path()), Each(Not(testing::EndsWith(".damaged")))) << story();
    }

    std::string story() {
        return fmt::format("\nDUSKHOLD_SEED={}, step {}, after:\n{}\n\n{} shows:\n{}", seed, steps,
                           fmt::join(recent, "\n"), driver->look().scene, driver->look().allText());
    }

    const int seed = numberFromEnvironment("DUSKHOLD_SEED", 1);
    Random dice{std::hash<std::string>()(GetParam().name + std::to_string(seed))};
    std::optional<RandomPlayer> player;
    int steps = 0;
    std::map<std::string, int> stepsIn;
    std::deque<std::string> recent;
};

TEST_P(RandomPlay, NeitherBreaksTheGameNorGetsStuck) {
    const int wanted = numberFromEnvironment("DUSKHOLD_STEPS", 2000);
    for (int run = 0; steps < wanted; ++run) {
        run % 4 == 3 ? restart() : startAfresh();
        ASSERT_NO_FATAL_FAILURE(play(dice.between(100, 600)));
        if (run % 2 == 1) {
            ASSERT_NO_FATAL_FAILURE(findTheWayOut());
        }
        ASSERT_NO_FATAL_FAILURE(expectSavesAreReadable());
    }
    for (const auto& [scene, count] : stepsIn)
        fmt::print("{} steps in {}\n", count, scene);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(starts), testing::PrintToStringParamName());

} // namespace
} // namespace duskhold
