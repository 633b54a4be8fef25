/*
 * Runs the game on simulated time and watches for the advertisement screen, to pin down when ads
 * come, what holds them back and what a rewarded one pays. SetUp stores a consenting adult and
 * switches ads on before any launch, because launch() passes the settings to a new game. The waits
 * come in pairs just below and just above the expected moment, so changing a delay means changing
 * both. The log is never cleared between launches within a test.
 */
#include "consent/game_ads.h"

#include "consent/forget_me.h"
#include "consent_fixture.h"

namespace duskhold {
namespace {

using testing::HasSubstr;
using testing::Not;
using vorlane::AdKind;

struct Ads : ConsentFixture {
    void SetUp() override {
        write("memory.json", consentingAdult);
        settings.useAds = true;
    }

    bool adIsUp() const { return pilot->sees("ADVERTISEMENT"); }
};

TEST_F(Ads, ComeByThemselvesOnlyAfterConsentAndStopAtForgetMe) {
    launch();
    // Stored consent alone starts nothing: 300 s is longer than the first delay, but the services
    // are not running yet.
    pilot->wait(300s);
    EXPECT_FALSE(adIsUp());

    startServices();
    // startServices has used 100 ms, so the looks fall at 239.1 s and 241.1 s, on either side of
    // 240 s.
    pilot->wait(239s);
    EXPECT_FALSE(adIsUp());
    pilot->wait(2s);
    EXPECT_TRUE(adIsUp());
    pilot->press("Close");
    pilot->wait(239s);
    EXPECT_FALSE(adIsUp());
    pilot->wait(7s);
    // Pressing Close is also the check that the second ad came, within 246 s of closing the first.
    pilot->press("Close");

    game().forgetMe.forgetMe();
    // More than twice the usual delay, so an ad that was merely postponed would show up.
    pilot->wait(600s);
    EXPECT_FALSE(adIsUp());
    EXPECT_THAT(logged, Not(HasSubstr(settings.googleAppKey)));
}

TEST_F(Ads, TimeAwayDoesNotCountTowardsTheNext) {
    launch();
    startServices();
    pilot->system(SystemEvent::ApplicationSuspend);
    // Without the 300 s added on resume, the ad would be due at once instead of about 240 s of
    // play later.
    pilot->wait(300s);
    pilot->system(SystemEvent::ApplicationResume);
    EXPECT_THAT(logged, HasSubstr(".. adding 300s to next ads"));
    pilot->wait(239s);
    EXPECT_FALSE(adIsUp());
    pilot->wait(2s);
    EXPECT_TRUE(adIsUp());
}

TEST_F(Ads, WaitUntilAFightIsOver) {
    launch();
    startServices();
    game().engine.scenes().gotoScene("scene_combat", {});
    // The ad falls due during the fight and is held back, not dropped: it follows within 6 s of
    // leaving the scene.
    pilot->wait(300s);
    EXPECT_FALSE(adIsUp());
    game().engine.scenes().gotoScene("scene_play", {});
    pilot->wait(6s);
    EXPECT_TRUE(adIsUp());
}

TEST_F(Ads, ARewardedCardPaysOnlyWhenWatchedToItsEnd) {
    launch();
    startServices();
    // The unpaid case has to run first, because the reward line stays in the log once it has been
    // written. Watching must last somewhere between 4 and 6 seconds to pay.
    for (const auto& [watched, paid] : {std::pair(4s, false), std::pair(6s, true)}) {
        game().ads.adsShowRewardAdNow({"hint", 1969});
        pilot->wait(watched);
        pilot->press("Close");
        pilot->wait(10s);
        EXPECT_EQ(logged.find("this was reward") != logged.npos, paid);
    }
}

TEST_F(Ads, RaiseAnalyticsEventsOnlyOnRequestAndOnlyInTheLog) {
    // False comes first, since events logged by an earlier pass would still be found.
    for (const bool analytics : {false, true}) {
        settings.useFirebaseAnalytics = analytics;
        launch();
        startServices();
        game().ads.adsShowNow(AdKind::Auto);
        pilot->press("Close");
        for (const char* event : {"quillspark_warning_happened", "quillspark_session_started",
                                  R"(quillspark_saw_ad adProvider="appodeal" adType="interstitial")"})
            EXPECT_EQ(logged.find(event) != logged.npos, analytics) << event;
        // The greeting sent at the start is still the latest request, so the events did not go to
        // the backend.
        EXPECT_THAT(lastRequest(), HasSubstr("&CUSTOM_PRI=Hi&"));
    }
}

TEST_F(Ads, NeverShowWhenSwitchedOffOrOnAStoreWithoutAKey) {
    for (const Settings& build : {Settings{}, Settings{.MARKET = vorlane::Market::Amazon, .useAds = true}}) {
        settings = build;
        launch();
        startServices();
        // Tries three ways for an ad to come: a return from the background, a direct request and a
        // long wait.
        pilot->system(SystemEvent::ApplicationSuspend);
        pilot->system(SystemEvent::ApplicationResume);
        game().ads.adsShowNow(AdKind::Auto);
        pilot->wait(300s);
        EXPECT_FALSE(adIsUp());
    }
}

} // namespace
} // namespace duskhold
