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
    pilot->wait(300s);
    EXPECT_FALSE(adIsUp());

    startServices();
    pilot->wait(239s);
    EXPECT_FALSE(adIsUp());
    pilot->wait(2s);
    EXPECT_TRUE(adIsUp());
    pilot->press("Close");
    pilot->wait(239s);
    EXPECT_FALSE(adIsUp());
    pilot->wait(7s);
    pilot->press("Close");

    game().forgetMe.forgetMe();
    pilot->wait(600s);
    EXPECT_FALSE(adIsUp());
    EXPECT_THAT(logged, Not(HasSubstr(settings.googleAppKey)));
}

TEST_F(Ads, ARewardedCardPaysOnlyWhenWatchedToItsEnd) {
    launch();
    startServices();
    for (const auto& [watched, paid] : {std::pair(4s, false), std::pair(6s, true)}) {
        game().ads.adsShowNow(AdKind::Reward, vorlane::Reward{"hint", 1969});
        pilot->wait(watched);
        pilot->press("Close");
        pilot->wait(10s);
        EXPECT_EQ(logged.find("this was reward") != logged.npos, paid);
    }
}

TEST_F(Ads, NeverShowWhenSwitchedOffOrOnAStoreWithoutAKey) {
    for (const Settings& build : {Settings{}, Settings{.MARKET = "amazon", .useAds = true}}) {
        settings = build;
        launch();
        startServices();
        pilot->system(SystemEvent::ApplicationSuspend);
        pilot->system(SystemEvent::ApplicationResume);
        game().ads.adsShowNow(AdKind::Auto);
        pilot->wait(300s);
        EXPECT_FALSE(adIsUp());
    }
}

} // namespace
} // namespace duskhold
