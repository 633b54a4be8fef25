/*
 * Plays the hidden developer console the way a tester would: volume keys open it, typed commands
 * go in, and the results are read from the log, the screen and what the game opened outside
 * itself. The fixture's open() creates a survivor and gives the key sequence, and run() counts on
 * that sequence having been accepted. Launch options are changed before the game starts, while a
 * running game is reached through game(). The last test needs the console only as a backdrop for
 * the meter, the timer and the shuffler.
 */
#include "consent/game_ads.h"
#include "engine/engine.h"
#include "shell/debugger.h"
#include "shell/utilities/performance_meter.h"
#include "shell/utilities/performance_timer.h"
#include "shell/utilities/shuffler.h"
#include "support/game_fixture.h"

namespace duskhold {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view opening = "uuddudud";

struct DeveloperConsole : GameFixture {
    void pressKeys(std::string_view keys) {
        for (const char key : keys)
            driver->key(key == 'u' ? Key::VolumeUp : Key::VolumeDown);
    }

    bool isOpen() const { return driver->sees("commandTextBox"); }

    void open() {
        newSurvivor();
        pressKeys(opening);
    }

    /// Types into an empty command line, and returns what that logs.
    std::vector<std::string> run(const std::string& command) {
        // Once the sequence has been accepted, one volume-down press is enough to bring a closed
        // console back. The log is cleared after that press, so the result holds only what the
        // command itself causes.
        pressKeys("d");
        log.clear();
        driver->type(command);
        driver->key(Key::Enter);
        return log;
    }
};

TEST_F(DeveloperConsole, OpensOnlyToItsWholeSequenceAndLeavesBothModesOn) {
    launch();
    // The last eight of these nine presses are the whole sequence, so a matcher that compared just
    // the latest keys would wrongly open here.
    pressKeys("uuuddudud"); // The wrong third press does not count as a new first.
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(game().settings.isDebug);

    pressKeys(opening);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(driver->sees("[config]\nuseAds: false\nmoduleLoaded: false\n"));
    run("q");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(game().settings.isDebug && game().settings.isTesting);

    // Printed while the console is closed, this line must still be there when a single press
    // reopens it.
    game().debugger.printToConsole("meanwhile");
    pressKeys("d");
    EXPECT_TRUE(driver->reads("meanwhile"));
}

TEST_F(DeveloperConsole, CannotBeOpenedOnTheAppleStore) {
    options.settings.MARKET = vorlane::Market::Apple;
    open();
    EXPECT_FALSE(isOpen());
}

TEST_F(DeveloperConsole, AnswersCommandsInEitherCase) {
    // The answers show how a command is taken apart: it is lowered, a double space counts as one,
    // and digits split off a known word, so "w2p on5" is answered as "w2p on 5". An unknown
    // command is quoted back in lower case but otherwise unsplit, as "set99" shows.
    const std::pair<std::string, std::string> cases[]{
        {"HELLO  World again", "hello world"},
        {"?", "  sendhome - Send log file by email"},
        {"ads", "CMD: I don't understand ads"},
        {"w2p Set99", "CMD: I don't understand w2p set99"},
        {"w2p on5", "\nCMD w2p on 5: Allowing 5 objective reward"},
        {"gtv 4", "\nCMD gtv: Going to view... #4"},
        {"gtv", "I need view ID please... "},
        {"ads tryambush", "\nCMD ads tryambush: "},
        {"crash crashlytics", "\nCONSOLE: \tSorry, Crashlytics not enabled or not initialized :("},
    };
    open();
    for (const auto& [command, answer] : cases) {
        EXPECT_THAT(run(command), AllOf(Contains(answer), Contains("\nCMD: Hidding keyboard")));
        EXPECT_LE(driver->look().findText(answer)->box.bottom(), screenHeight + 1) << "the newest line is in view";
    }
    // An empty line logs nothing at all, not even the keyboard message that the cases above share.
    EXPECT_THAT(run(""), IsEmpty());
    EXPECT_THROW(run("crash unhandled"), std::runtime_error);
}

TEST_F(DeveloperConsole, NeitherShowsNorMailsAnAdKey) {
    options.settings.useAds = true;
    options.settings.googleAppKey = "topsecret";
    open();
    // The nine letters of the key appear as nine stars, and the mailed report may name the field
    // but not hold its value.
    EXPECT_TRUE(driver->reads("AppKey.adults: *********\n"));
    run("sendhome");
    EXPECT_THAT(driver->opened(),
                ElementsAre(AllOf(HasSubstr("BOOTUP"), HasSubstr("AppKey.adults"), Not(HasSubstr("topsecret")))));
    run("ads hidedebug");
    EXPECT_FALSE(driver->reads("[config]"));
}

TEST_F(DeveloperConsole, ForcesAnAdAtOnceButOnlyTriesOneWhoseTimeHasNotCome) {
    const std::pair<std::string, bool> cases[]{
        {"ads tryauto", false},    {"ads forceauto", true}, {"ads forceambush", true},
        {"ads forcereward", true}, {"ads tryreward", true}, // A reward never waits for a timer.
        {"ads tryambush", true},                            // It goes on to force an auto ad.
    };
    options.settings.useAds = true;
    for (const auto& [command, shows] : cases) {
        // Each command gets a freshly launched game, so an ad or timer left by one case can't
        // decide the next.
        launch();
        game().ads.startFor(vorlane::MaturityLevel::Adults);
        open();
        run(command);
        driver->wait(1s);
        EXPECT_EQ(driver->sees("ADVERTISEMENT"), shows) << command;
    }
}

TEST_F(DeveloperConsole, FollowsADrag) {
    open();
    const Point before = driver->look().findText("CONSOLE:")->box.topLeft();
    driver->drag({100, 100}, {400, 150});
    // The drag runs from (100, 100) to (400, 150), so the text has to move by exactly (300, 50).
    EXPECT_NEAR((driver->look().findText("CONSOLE:")->box.topLeft() - before - Point{300, 50}).length(), 0, 1e-6);
}

TEST_F(DeveloperConsole, TheUtilitiesMeasureAndShuffle) {
    open();
    const auto meter = game().engine.overlay()->add<PerformanceMeter>();
    driver->wait(100ms);
    EXPECT_THAT(meter->text(), testing::MatchesRegex("FPS: [0-9]+, TMem: [1-9][0-9.]+MB, Mem: [1-9][0-9.]+MB"));
    // Pressing the meter stops it from refreshing, which is why the text set by hand survives the
    // next 100 ms.
    driver->press(meter->text());
    meter->setText("held");
    driver->wait(100ms);
    EXPECT_EQ(meter->text(), "held");

    PerformanceTimer().showRuntime(game().debugger);
    EXPECT_EQ(log.back(), "* TIMER (RUNTIME): 0 seconds");

    std::set<std::string> orders;
    // Each draw starts again from "abc", so a single shuffle must be able to reach all six orders.
    // With even odds, a given order is missed by 100 draws about once in 80 million runs. The set
    // sorts the orders, hence the alphabetical list below.
    for (int draw = 0; draw < 100; ++draw) {
        std::string letters = "abc";
        orders.insert(shuffleTable(letters, game().random));
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

} // namespace
} // namespace duskhold
