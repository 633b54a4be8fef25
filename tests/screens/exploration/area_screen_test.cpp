/*
 * Plays days of exploration on the area screen: searches, their results, fights, nightfall and the
 * ways out. A search takes a second, moves the clock on by an hour and usually ends in a dialog
 * that must be answered before the next step. Many tests follow the save slot as well, deleting it
 * after each check so that the next save can be told from the last. Fights begin inside an event
 * and come back to it, so their helpers run in order: search, accept, win.
 */
#include "base/text.h"
#include "engine/particles/emitter.h"
#include "screens/exploration/exploration_fixture.h"
#include "shell/audio/music_manager.h"

namespace duskhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Counts the emitters at any depth below the group, but not the group itself. The two casts are
// independent, so a child that is both a group and an emitter counts once in addition to what it
// holds.
int glowsUnder(const Group& group) {
    int count = 0;
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            count += glowsUnder(*inner);
        count += dynamic_cast<const Emitter*>(child.get()) != nullptr;
    }
    return count;
}

class AreaScreen : public ExplorationFixture {
protected:
    static constexpr int cellar = 1;
    static constexpr int pier = 2;

    void visit(int location) {
        // Set before entering, because the scene looks up its location by this number.
        game().rules.play.exploreAreaID = location;
        enter("scene_explore");
    }

    /// A survivor in the cellar, with its critical event behind them.
    void startInCellar() {
        newSurvivor().events.set("completed10", "true");
        visit(cellar);
    }

    void search(std::string_view icon) {
        driver->press(icon);
        // A search lasts a second, so its result is on the screen when this returns.
        driver->wait(1100ms);
    }

    // A search without a find still takes an hour, which makes this the plain way to let time
    // pass.
    void miss() {
        search("The Needle");
        answer("Maybe next time...", "Okay");
    }

    /// Whether the slot was written since this was last asked, with the session as it is now.
    bool justSaved() {
        // Compared before the file is removed, because the comparison reads it. The removal stands
        // first in the result so that it happens even if the comparison failed; an old file would
        // otherwise pass for a new save in the next check. With no file, remove returns false and
        // so does this.
        const bool current = saved() == session();
        return std::filesystem::remove(documents / "kelvo_game1.json") && current;
    }

    void startFight(std::string_view option = "Evict it") {
        search("The Lodger");
        EXPECT_FALSE(driver->sees("Bribe it"));
        answer("Something stirs.", option);
        acceptFight();
    }

    // The slot must be empty when this is called, so a test takes earlier saves away with
    // justSaved.
    void acceptFight() {
        ASSERT_TRUE(driver->waitUntil([&] { return driver->sees("Eviction"); }));
        EXPECT_FALSE(saved()) << "nothing is saved before a fight";
        EXPECT_EQ(channel(), MusicChannel::Fight);
        driver->press("Survive");
    }

    void winFight() {
        // Full skill keeps misses rare. The 100 shots are only a limit, and the test goes on to
        // notice if the monster is still standing.
        session().survivor.skills[Skill::Firearms] = 100;
        for (int shot = 0; shot < 100 && driver->sees("EnemyHealth#1"); ++shot) {
            driver->press("EnemyHealth#1");
            driver->wait(500ms);
        }
    }

    MusicChannel channel() { return game().musicManager.currentLiveChannel(); }
};

TEST_F(AreaScreen, ACriticalEventComesFirstAndRefusedTapsCostNothing) {
    newSurvivor();
    visit(cellar);
    EXPECT_TRUE(driver->sees("Steps down: 6AM"));

    // Neither of these taps starts a search: both are answered with a reason, and no day begins.
    driver->press("The Lodger");
    answer("critical events in this area first", "Okay");
    driver->press("wander");
    answer("Cannot wander...", "Okay");
    EXPECT_EQ(session().daysPlayed, 0);

    search("image_icon_sequential_unlock.png");
    EXPECT_TRUE(justSaved());
    // One search has moved the clock from 6AM to 7AM, and its 3 supplies make 10 into 13.
    for (const char* shown : {"Cellar: 7AM", "Day 1.", "13/200", "+3", "journalbackground4.png"})
        EXPECT_TRUE(driver->sees(shown)) << shown;
    EXPECT_FALSE(driver->sees("-1")) << "the day's cost is shown at dusk";
    answer("It opens.", "Okay");
    EXPECT_TRUE(driver->sees("journalbackground3.png"));
    answer("Nothing left to do", "Okay, I get it");

    driver->press("image_icon_check.png");
    answer("already completed", "Okay");
    driver->press("The Safe");
    answer("do not yet meet the requirements", "Okay");
    EXPECT_EQ(session().locations["cellarExplored"], 25);
    EXPECT_EQ(session().stats.explored, 1);
    EXPECT_EQ(game().rules.play.searchTicks, 1);
    // The slot was emptied after the search, so a file here would mean that a refused tap had
    // saved.
    EXPECT_FALSE(saved());
}

TEST_F(AreaScreen, WhatHasJustBeenUnlockedGlowsUntilTheNextResult) {
    newSurvivor();
    visit(cellar);
    const auto glows = [&] { return glowsUnder(*game().engine.stage()); };
    EXPECT_EQ(glows(), 0);

    search("The Door");
    // Completing the critical event opens two others.
    EXPECT_EQ(glows(), 2) << "the needle and the lodger; the safe only changes the reason for its lock";
    driver->press("Okay");
    driver->press("Okay, I get it");
    miss();
    EXPECT_EQ(glows(), 3);

    // Marks the needle as seen before, which takes chance out of the last search.
    session().events.set("viewed2", true);
    miss();
    // The icon of the needle has changed with that mark, so it is found by picture here and not by
    // name.
    search("image_icon_exclamation.png");
    EXPECT_TRUE(driver->sees("There it is.")) << "an event once seen is always found";
    EXPECT_EQ(glows(), 0);
}

TEST_F(AreaScreen, ASearchTakesASecondInWhichNothingElseAnswers) {
    startInCellar();
    const Point place = driver->look().find("The Needle")->box.topLeft();

    driver->press("The Needle");
    // About halfway through the search, where taps on another event and on the way back must both
    // be ignored.
    driver->wait(550ms);
    EXPECT_TRUE(driver->sees("Searching.."));
    driver->press("The Safe");
    driver->press("ButtonReturn");
    EXPECT_FALSE(driver->sees("Event locked"));
    EXPECT_FALSE(saved());

    // Now 1050 ms have passed and the search is over. The scene is still the same, so the earlier
    // press on the return button was dropped and not merely delayed.
    driver->wait(500ms);
    EXPECT_EQ(scene(), "scene_explore");
    EXPECT_TRUE(justSaved());
    answer("Maybe next time...", "Okay");
    EXPECT_EQ(driver->look().find("The Needle")->box.topLeft(), place);
    EXPECT_EQ(session().stats.explored, 0);
}

TEST_F(AreaScreen, TheClockIsHeardAtEverySearchAndFailureOnlyAtAMiss) {
    startInCellar();
    EXPECT_EQ(channel(), MusicChannel::Exploration);
    // Throws away the sounds of entering, so that the exact lists below start from nothing.
    driver->heard();

    driver->press("The Needle");
    EXPECT_THAT(driver->heard(), ElementsAre(HasSubstr("sound_clock")));
    driver->wait(1100ms);
    EXPECT_THAT(driver->heard(), ElementsAre(HasSubstr("sound_fail")));
    driver->press("Okay");

    search("The Lodger");
    // The click belongs to the Okay just pressed. The find adds the clock alone.
    EXPECT_THAT(driver->heard(), ElementsAre(HasSubstr("sound_click"), HasSubstr("sound_clock")));
}

TEST_F(AreaScreen, TheFirstVisitShowsThreeHelpPicturesAndTheNextSaveRemembersIt) {
    newSurvivor().helpscreens.exploration = false;
    session().events.set("completed10", "true");
    visit(cellar);
    driver->wait(900ms);
    for (const char* picture :
         {"image_help_exploration1.jpg", "image_help_exploration2.jpg", "image_help_exploration3.jpg"}) {
        ASSERT_TRUE(driver->sees(picture)) << picture;
        // The press only dismisses the picture that covers the icon.
        driver->press("The Needle");
        driver->wait(450ms);
        EXPECT_FALSE(driver->sees(picture));
    }
    EXPECT_EQ(session().daysPlayed, 0) << "no tap went through";
    EXPECT_FALSE(saved());

    miss();
    // Seeing the pictures saves nothing by itself; the flag reaches the slot with the first
    // search.
    EXPECT_TRUE(saved()->helpscreens.exploration);
}

TEST_F(AreaScreen, FourteenSearchesMakeADayAndStayingOnPaysForAnother) {
    startInCellar();
    // Thirteen hours, from 6AM to 7PM. The search after the loop is the fourteenth and brings the
    // dusk at 8PM.
    for (int hour = 1; hour < 14; ++hour)
        miss();
    search("The Needle");
    EXPECT_TRUE(justSaved());
    driver->press("Okay");

    // A second save: the first came with the search, this one with the end of the day once its
    // result is closed.
    EXPECT_TRUE(justSaved());
    EXPECT_TRUE(driver->sees("-1"));
    answer("The sun sets...", "Keep exploring");
    EXPECT_TRUE(driver->reads(": 8PM"));
    EXPECT_EQ(session().daysPlayed, 1);

    miss();
    EXPECT_TRUE(driver->sees("Cellar: 7AM"));
    // Two days are gone by now, one taken at dusk and one by the first search after staying on.
    // The clock has started again from 6AM, hence 7AM above.
    EXPECT_EQ(session().daysLeft, 178);
}

TEST_F(AreaScreen, FinishingAPlaceEndsTheDayAndTheRadioComesBeforeTheWayHome) {
    // Two days behind the survivor make this one the third, the day of the radio message.
    newSurvivor().daysPlayed = 2;
    visit(pier);
    search("The Ferry");
    answer("It floats.", "Paint it");
    answer("Yellow.", "Okay");
    driver->wait(100ms);

    // With the place fully explored there is nothing to stay for, so only the way home is offered.
    EXPECT_FALSE(driver->sees("Keep exploring"));
    answer("Day 3 - Your radio", "Put the radio away");
    answer("The sun sets...", "Stay home");
    driver->waitForScene("scene_home");
    EXPECT_EQ(saved()->locations["pierExplored"], 100);
}

TEST_F(AreaScreen, TheBackButtonEndsOnlyADayThatHasBegun) {
    startInCellar();
    // No search has been made yet, so leaving costs no day and writes no save.
    driver->press("ButtonReturn");
    driver->waitForScene("scene_exploremap");
    EXPECT_FALSE(saved());

    visit(cellar);
    search("wander");
    answer("Only the wind.", "Okay");
    EXPECT_FALSE(saved()) << "options that are all hidden end the search without an outcome";
    EXPECT_TRUE(driver->sees("Wander"));

    // The wandering took an hour although it led to nothing. The day has therefore begun, and
    // leaving now ends and saves it.
    driver->press("ButtonReturn");
    EXPECT_TRUE(justSaved());
    driver->waitForScene("scene_exploremap");
    EXPECT_EQ(game().rules.play.searchTicks, 0);
}

TEST_F(AreaScreen, LeavingOnTheLastDayLeadsToTheEndingAndNotToTheMap) {
    startInCellar();
    // Ending this day uses up the last one, which must win over the usual return to the map.
    session().daysLeft = 1;
    miss();
    driver->press("ButtonReturn");
    driver->wait(5s);

    EXPECT_EQ(scene(), "scene_ending");
    EXPECT_EQ(saved()->stats.endingID, 1);
}

TEST_F(AreaScreen, AnEndingInMidDayShowsNoResultAndLeavesNoClockRunning) {
    newSurvivor();
    visit(pier);
    search("The Ferry");
    answer("It floats.", "Sail it");

    EXPECT_FALSE(driver->sees("Away."));
    driver->waitForScene("scene_ending");
    EXPECT_EQ(saved()->stats.endingID, 5);
    // The day was cut short by the ending, so its hour has to be cleared or it would carry over.
    EXPECT_EQ(game().rules.play.searchTicks, 0);
}

TEST_F(AreaScreen, AWonFightReturnsToItsEventAndTheDayGoesOn) {
    startInCellar();
    // Kept to show that the icons stand where they did once the fight is over.
    const Point place = driver->look().find("The Safe")->box.center();
    startFight();
    winFight();
    driver->waitForScene("scene_explore");
    driver->wait(200ms);

    EXPECT_TRUE(justSaved());
    EXPECT_EQ(channel(), MusicChannel::Exploration);
    // Three looks a second apart, because the message has to stay, and stay clear of the page, for
    // as long as the dialog is open.
    for (int look = 0; look < 3; ++look, driver->wait(1s)) {
        const Sight sight = driver->look();
        ASSERT_TRUE(sight.find("Combat check PASSED"));
        EXPECT_GT(sight.find("Combat check PASSED")->box.y, sight.find("Okay")->box.bottom()) << "clear of the page";
    }
    EXPECT_THAT(log, Contains(HasSubstr("checkForAchievement: event 3, option 2")));
    answer("It moves out.", "Okay");
    // One event of this place is worth 25, and the critical one behind the survivor makes the
    // other 25.
    EXPECT_EQ(session().locations["cellarExplored"], 50);
    EXPECT_EQ(driver->look().find("The Safe")->box.center(), place);
    miss();
    // The event and its fight took one hour together, from 6AM to 7AM, and the miss another.
    EXPECT_TRUE(driver->sees("Cellar: 8AM"));
}

TEST_F(AreaScreen, AfterAFightFoughtThroughAResizeTheScreenTakesTheNewShapeWithItsIconsInPlace) {
    startInCellar();
    // Positions are taken as shares of the visible area, since plain coordinates cannot be
    // compared across two screen shapes.
    const auto shareOfScreen = [&] {
        const Box screen = game().engine.metrics.actualArea();
        const Point icon = driver->look().find("The Needle")->box.center();
        return Point{(icon.x - screen.x) / screen.width, (icon.y - screen.y) / screen.height};
    };
    const Point before = shareOfScreen();
    startFight();
    // Arrives in mid-fight and takes effect only when the area screen is back.
    game().engine.handle(platform::ResizeEvent{{2340, 1080}});
    winFight();
    driver->waitForScene("scene_explore");
    answer("It moves out.", "Okay");
    driver->wait(1s);

    EXPECT_EQ(game().engine.metrics.screenWidthActual, Metrics({2340, 1080}).screenWidthActual);
    EXPECT_NEAR(shareOfScreen().x, before.x, 0.05);
    EXPECT_NEAR(shareOfScreen().y, before.y, 0.05);
    EXPECT_TRUE(driver->sees("ButtonReturn"));
}

TEST_F(AreaScreen, TwoFightsInOneEventLeadToOneResultThatShowsWhatBothEarned) {
    startInCellar();
    session().rangedCount = 30;
    startFight("Evict them all");
    winFight();
    session().survivor.skills[Skill::Firearms] = 50;
    acceptFight();
    winFight();
    driver->waitForScene("scene_explore");

    EXPECT_EQ(session().stats.enemiesKilled, 2);
    // The helper has already checked that nothing was saved between the two fights, so this save
    // covers both.
    EXPECT_TRUE(justSaved());
    EXPECT_TRUE(driver->sees("+2")) << "the skill point of the first fight";
    EXPECT_TRUE(driver->sees("+3")) << "the supplies between the two";
    answer("Quiet at last.", "Okay");
    // One answer closes everything; a second result for the first fight would still show its
    // button.
    EXPECT_FALSE(driver->sees("Okay"));
    EXPECT_TRUE(session().events.isSet("completed3"));
}

TEST_F(AreaScreen, ALostFightFailsItsEventAndSendsTheSurvivorHome) {
    startInCellar();
    // Low enough for the monster to win while the test merely waits.
    session().survivor.physicalHealth = 2;
    startFight();
    driver->waitForScene("scene_explore", 120s);

    // The result, the nightfall and the way home follow one another, and the slot is written twice
    // on the way.
    answer("You move out.", "Stay home");
    EXPECT_TRUE(justSaved());
    answer("Poor health", "Stay home");
    EXPECT_TRUE(justSaved());
    driver->waitForScene("scene_home");
    EXPECT_THAT(log, Not(Contains(HasSubstr("checkForAchievement"))));
    EXPECT_EQ(session().supplies, 8);
    EXPECT_EQ(game().rules.play.searchTicks, 0);
}

TEST_F(AreaScreen, ASurvivorAtTheEndOfTheirTetherCannotSearch) {
    startInCellar();
    // The search is refused before it starts, so the survivor goes home without losing a day.
    session().survivor.mentalHealth = 1;
    driver->press("The Needle");
    answer("Poor health", "Stay home");

    driver->waitForScene("scene_home");
    EXPECT_EQ(session().daysPlayed, 0);
}

TEST_F(AreaScreen, ALocationWithoutARowGetsAnErrorAndAWayBack) {
    newSurvivor();
    // The number has no row in the data. The screen must still open with a working return button,
    // or the player would be stuck.
    visit(3);
    expectError("No location has the id 3");
    driver->press("ButtonReturn");
    driver->waitForScene("scene_exploremap");
}

TEST_F(AreaScreen, ATesterCanReportTheEventOverItsDialog) {
    // Changed before the survivor and the screen are created.
    options.settings.isProduction = false;
    options.settings.isTesting = true;
    startInCellar();
    search("The Lodger");
    driver->press("ReportButton");

    // The report is opened as a link, so the tabs and line breaks of its text must arrive
    // percent-encoded.
    EXPECT_THAT(driver->opened(),
                ElementsAre(HasSubstr(percentEncode("\tLocation: Cellar\n\tEncounter ID: 3 / Tracking ID: 3\n"))));
}

} // namespace
} // namespace duskhold
