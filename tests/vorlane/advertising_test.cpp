/*
 * Drives Advertising with a fake plugin and a hand-stepped clock, and checks when ads are shown,
 * what is reported and what the plugin is told. The fake stores the settings it is given in the
 * fixture, so a test plays the plugin by calling plugin.listener, which is there once configure
 * has succeeded and start has run. Ads asked for land in shown, log lines in logged and callback
 * names in reports.
 */
#include "vorlane/advertising.h"

#include "vorlane/ads/description.h"

#include <gmock/gmock.h>

namespace duskhold::vorlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Phase = AdEvent::Phase;

/// A callback of any shape that notes that it was called.
auto noting(std::vector<std::string>& calls, const char* name) {
    // The parameter pack fits callbacks of different signatures, so one helper fills the whole
    // callbacks record. The list is held by reference and must outlive the callback.
    return [&calls, name](auto...) { calls.push_back(name); };
}

struct AdvertisingTest : testing::Test {
    struct FakePlugin : AdPlugin {
        AdvertisingTest& test;
        explicit FakePlugin(AdvertisingTest& owner) : test(owner) {}

        void init(AdPluginSettings settings) override { test.plugin = std::move(settings); }
        std::string getVersion() override { return "1"; }
        bool isLoaded(AdFormat) const override { return test.loaded; }
        void show(AdFormat format) override { test.shown.push_back(format); }
    };

    Clock clock;
    AdPluginSettings plugin;
    bool loaded = true;
    std::vector<AdFormat> shown;
    std::string logged;
    // The callables use clock, plugin, shown and logged, which are declared earlier and so exist
    // before ads is built.
    Advertising ads{clock, [this] { return clock.now(); }, [this] { return std::make_unique<FakePlugin>(*this); },
                    [this](std::string_view line) { (logged += line) += '\n'; }};
    std::vector<std::string> reports;
    AdsConfigs configs{
        .market = Market::Google,
        .initialDelay = 240s,
        .ongoingDelay = 180s,
        .disableExternalStorage = true,
        .appodeal{true, {"secret-c", "secret-t", "secret-a"}, MaturityLevel::Adults},
        .callbacks{noting(reports, "error"), noting(reports, "warning"), noting(reports, "mute"),
                   noting(reports, "unmute"), noting(reports, "saw"), noting(reports, "failed"),
                   noting(reports, "completed"), noting(reports, "tapped"), noting(reports, "reward")},
    };

    void start() {
        ads.configure(configs);
        ads.enableAds();
        ads.start();
        // After the reset the waits come from ongoingDelay, not initialDelay: 180 s for an ambush
        // ad and 180 * 1.33 = 239.4 s for an automatic one.
        ads.resetTimers();
        // Until this event arrives the plugin does not count as ready and requests for ads are
        // refused.
        plugin.listener({Phase::Init});
    }

    void wait(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            clock.step();
    }

    void expectWaits(double ambush, double automatic) {
        EXPECT_NEAR(ads.secondsUntilNextAmbushAd(), ambush, 1e-9);
        EXPECT_NEAR(ads.secondsUntilNextAutoAd(), automatic, 1e-9);
    }
};

// Checks come every 5 s. At 235 s there are 4.4 s left; at 240 s the wait is -0.6 s and the ad is
// asked for. Closing it at 1240 s starts a new 239.4 s, so the check at 1480 s asks again.
TEST_F(AdvertisingTest, AnAutoAdComesAtTheFirstCheckAfterItsDelayAndTheNextCountsFromItsClose) {
    start();
    wait(239);
    EXPECT_TRUE(shown.empty());
    wait(1);
    EXPECT_THAT(shown, ElementsAre(AdFormat::Interstitial));

    plugin.listener({Phase::Displayed});
    wait(1000);
    plugin.listener({Phase::Closed});
    expectWaits(180, 239.4);
    wait(239);
    EXPECT_EQ(shown.size(), 1u);
    wait(6);
    EXPECT_EQ(shown.size(), 2u);
}

// A 500 s delay gives an automatic wait of 665 s, which is also a check time, but exactly 0 left
// is not enough. The checks from 670 to 685 s find no loaded ad and do not restart the wait, so
// the one at 690 s succeeds.
TEST_F(AdvertisingTest, ACheckAsksOnlyBelowZeroAndAsksAgainUntilAnAdIsLoaded) {
    configs.ongoingDelay = 500s;
    start();
    wait(665);
    expectWaits(-165, 0);
    EXPECT_TRUE(shown.empty());
    loaded = false;
    wait(20);
    loaded = true;
    EXPECT_TRUE(shown.empty());
    wait(5);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(AdvertisingTest, AnAmbushAdWaitsForItsDelayAndAStuckMarkBlocksOneRequestOnly) {
    start();
    wait(179);
    EXPECT_FALSE(ads.displayAd(AdKind::Ambush, false));
    EXPECT_THAT(logged, HasSubstr(".. FAILURE -> 1s left until AMBUSH ad ready!"));
    wait(1);
    EXPECT_TRUE(ads.displayAd(AdKind::Ambush, false));

    // No Displayed event followed the last request, so its mark still stands. This request is
    // refused even though it is forced, but it clears the mark and restarts both waits, so the
    // same call then succeeds.
    EXPECT_FALSE(ads.displayAd(AdKind::Ambush, true));
    expectWaits(180, 239.4);
    EXPECT_TRUE(ads.displayAd(AdKind::Ambush, true));
}

TEST_F(AdvertisingTest, TimeAwayAFailureAndABareResumeEachMoveTheDelays) {
    start();
    wait(10);
    ads.suspendTimer();
    wait(300);
    ads.resumeTimer();
    expectWaits(170, 229.4);
    // The 300 s away did not count: 180 - 10 = 170. A resume with no suspend before it sets the
    // waits to 90 and 90 * 1.33 = 119.7 s, and the failure below sets them to 60 and 79.8 s.
    ads.resumeTimer();
    expectWaits(90, 119.7);
    plugin.listener({Phase::Failed});
    expectWaits(60, 79.8);
}

TEST_F(AdvertisingTest, ARewardNeedsItsNameAndIsPaidOnlyForAVideoThatSaysSo) {
    std::vector<std::optional<Reward>> paid;
    configs.callbacks.FUNC_FINISHED_VIDEO_AD = [&](bool, const auto& reward) { paid.push_back(reward); };
    start();
    // Refused for lack of a reward although it is forced; the next call is not forced and works
    // without any wait.
    EXPECT_FALSE(ads.displayAd(AdKind::Reward, true));
    EXPECT_TRUE(ads.displayAd(AdKind::Reward, false, Reward{"hint", 1969}));
    plugin.listener({Phase::PlaybackEnded});
    plugin.listener({.phase = Phase::PlaybackEnded, .data = "reward"});
    EXPECT_THAT(shown, ElementsAre(AdFormat::RewardedVideo));
    EXPECT_THAT(paid, ElementsAre(Reward{"hint", 1969}));
}

TEST_F(AdvertisingTest, NothingIsShownUnlessConfiguredStartedAndEnabled) {
    // One empty key is enough to refuse the whole record, and start then loads no plugin.
    AdsConfigs keyless = configs;
    keyless.appodeal.AppKey.teens.clear();
    EXPECT_FALSE(ads.configure(keyless));
    ads.enableAds();
    ads.start();
    EXPECT_FALSE(ads.pluginLoaded());
    EXPECT_FALSE(ads.displayAd(AdKind::Auto, true));

    ads.configure(configs);
    ads.start();
    EXPECT_FALSE(ads.displayAd(AdKind::Auto, true));

    plugin.listener({Phase::Init});
    ads.disableAds();
    EXPECT_FALSE(ads.displayAd(AdKind::Auto, true));
    wait(1000);
    EXPECT_TRUE(shown.empty());
}

TEST_F(AdvertisingTest, EachEventOfThePluginReachesItsOwnCallback) {
    start();
    for (const Phase phase : {Phase::Displayed, Phase::Clicked, Phase::Closed, Phase::Failed})
        plugin.listener({.phase = phase, .type = AdFormat::Interstitial});
    // Without an ad type the event is reported as an error instead of a view.
    plugin.listener({Phase::Displayed});
    EXPECT_THAT(reports, ElementsAre("saw", "tapped", "completed", "failed", "error"));
}

TEST_F(AdvertisingTest, AMissingCallbackRefusesTheConfigurationAndIsReportedIfItCanBe) {
    // With the error callback itself missing there is no way to report, so reports stays empty.
    AdsConfigs flawed = configs;
    flawed.callbacks.FUNC_CALLHOME_ERROR = nullptr;
    EXPECT_FALSE(ads.configure(flawed));
    ads.start();
    EXPECT_THAT(reports, ElementsAre());

    flawed = configs;
    flawed.callbacks.FUNC_CALLHOME_TAPPED_AD = nullptr;
    EXPECT_FALSE(ads.configure(flawed));
    EXPECT_THAT(logged, HasSubstr("ERROR: ADS.CONFIGURE: FUNC_CALLHOME_TAPPED_AD reference was missing!"));
    EXPECT_THAT(reports, ElementsAre("error"));
    EXPECT_FALSE(ads.state().IS_CONFIGURED);
}

TEST_F(AdvertisingTest, MissingValuesGetCautiousDefaultsButWhatIsKnownOfThePlayerIsKept) {
    const AdsConfigs bare{.appodeal{.AppKey = configs.appodeal.AppKey}, .callbacks = configs.callbacks};
    const auto configuredWith = [this](AdsConfigs record) {
        EXPECT_TRUE(ads.configure(record));
        return std::tuple(ads.state().consentGiven, ads.state().maturityLevel, ads.state().delayBetweenAds);
    };
    EXPECT_EQ(configuredWith(bare), std::tuple(false, MaturityLevel::Children, 90));
    EXPECT_THAT(reports, ElementsAre("error", "error", "warning", "warning", "warning"));
    EXPECT_EQ(configuredWith(configs), std::tuple(true, MaturityLevel::Adults, 180));
    // A bare record after a full one brings back the default delay of 90 but leaves consent and
    // maturity as the full one set them.
    EXPECT_EQ(configuredWith(bare), std::tuple(true, MaturityLevel::Adults, 90));
}

TEST_F(AdvertisingTest, ThePluginIsSetUpForTheStoreAndAudienceAndNoKeyIsEverWritten) {
    struct Case {
        Market market;
        MaturityLevel audience;
        const char* appKey;
        std::size_t blocked;
        bool childDirected;
        bool consent;
    };
    // The keys share the word "secret" so that one search finds a leaked one. Consent goes in as
    // true each time, but only the adult case passes it on.
    for (const Case& c : {Case{Market::Google, MaturityLevel::Children, "secret-c", 24, true, false},
                          Case{Market::Google, MaturityLevel::Teens, "secret-t", 3, false, false},
                          Case{Market::Google, MaturityLevel::Adults, "secret-a", 3, false, true},
                          Case{Market::Apple, MaturityLevel::Children, "secret-c", 3, true, false},
                          Case{Market::Amazon, MaturityLevel::Children, "secret-c", 4, true, false}}) {
        configs.market = c.market;
        configs.appodeal.maturityLevel = c.audience;
        start();
        EXPECT_EQ(std::tuple(plugin.appKey, plugin.blockedNetworks.size(), plugin.childDirectedTreatment,
                             plugin.hasUserConsent),
                  std::tuple(c.appKey, c.blocked, c.childDirected, c.consent));
    }
    EXPECT_THAT(logged + describeAds(ads), Not(HasSubstr("secret")));

    logged.clear();
    // A timer left over from an earlier start would add a second line. The numbers are 180 - 5 =
    // 175 and 239.4 - 5 = 234.4.
    wait(5);
    EXPECT_EQ(logged, "ADS.TIMER: 175s til AMBUSH, 234.4s til AUTO\n") << "five starts, one timer";
}

} // namespace
} // namespace duskhold::vorlane
