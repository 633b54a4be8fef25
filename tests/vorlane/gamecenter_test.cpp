/*
 * Checks GameCenter against a fake service that records what it is asked and lets a test raise
 * events through the listener it was given. A successful initGameCenter has to come first, since
 * raise is empty until then. With Google, signing in is a request to the service; with Apple, the
 * state follows from events.
 */
#include "vorlane/gamecenter.h"

#include <gmock/gmock.h>

namespace duskhold::vorlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FakeService : GameService {
    Listener raise;
    // Set by the test itself; login and logout leave it as it is.
    bool connected = false;
    std::vector<std::string> asked;

    void init(Provider, Listener listener) override { raise = std::move(listener); }
    void enableDebug() override {}
    bool isConnected() const override { return connected; }
    void login(bool userInitiated) override { asked.push_back(userInitiated ? "login" : "silent login"); }
    void logout() override { asked.push_back("logout"); }
    void unlock(std::string_view id) override { asked.emplace_back(id); }
    void showAchievements() override { asked.push_back("show"); }
};

struct GameCenterTest : testing::Test {
    FakeService service;
    GameCenter gamecenter{service, [](std::string_view) {}};
    std::vector<std::string> reports;
    const AchievementParams achievement{"apple id", "google id"};

    void SetUp() override {
        // Errors and warnings share one list, so a test sees their order but not their kind.
        gamecenter.FUNC_CALLHOME_ERROR =
            gamecenter.FUNC_CALLHOME_WARNING = [this](std::string_view text) { reports.emplace_back(text); };
    }
};

TEST_F(GameCenterTest, GoogleWorksOnlyOnceInitialisedAndSignedIn) {
    EXPECT_TRUE(gamecenter.initGameCenter(Market::Google, false));
    // Refused because the service has not yet sent its init event.
    EXPECT_FALSE(gamecenter.doLogin(true));
    service.raise({.name = "init"});
    EXPECT_FALSE(gamecenter.unlockAchievement(achievement));
    EXPECT_FALSE(gamecenter.showAchievements());
    EXPECT_FALSE(gamecenter.requestLogout());

    EXPECT_TRUE(gamecenter.doLogin(true));
    service.connected = true;
    // Connected, but without a Google id there is nothing to unlock, and the service is not asked.
    EXPECT_FALSE(gamecenter.unlockAchievement({.appleID = "apple id"}));
    gamecenter.unlockAchievement(achievement);
    gamecenter.showAchievements();
    gamecenter.requestLogout();
    EXPECT_THAT(service.asked, ElementsAre("login", "google id", "show", "logout"));
}

TEST_F(GameCenterTest, OnlyTheFirstSetUpCountsAndARememberedSignInIsSilent) {
    // A refused market does not count as a set-up, so the Google call after it still works, while
    // the Apple one comes too late.
    EXPECT_FALSE(gamecenter.initGameCenter(Market::Amazon, false));
    EXPECT_TRUE(gamecenter.initGameCenter(Market::Google, true));
    EXPECT_FALSE(gamecenter.initGameCenter(Market::Apple, false));
    service.raise({.name = "init"});
    EXPECT_THAT(service.asked, ElementsAre("silent login"));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("Unsupported market"), HasSubstr("already flagged as init")));
}

TEST_F(GameCenterTest, GoogleErrorsAreReportedAndChangeNothing) {
    gamecenter.initGameCenter(Market::Google, true);
    service.raise({.name = "init", .isError = true, .errorCode = 4, .errorMessage = "offline"});
    // An absent code or message is written as nil in the report.
    service.raise({.name = "login", .phase = "logged out", .isError = true});
    service.raise({.name = "login", .phase = "dozing"});
    EXPECT_THAT(reports, ElementsAre("GC INIT ERR:  eCode=4 eMsg=offline phase=nil",
                                     "GC LOGOUT ERR:  eCode=nil eMsg=nil phase=logged out",
                                     "GC.EVENT.LOGIN: UNRECOGNIZED event.phase: dozing"));
    // The failed init leaves login unavailable, just as if no init event had come.
    EXPECT_FALSE(gamecenter.doLogin(true));
}

TEST_F(GameCenterTest, AppleSignsInByItselfAndNeverOut) {
    gamecenter.initGameCenter(Market::Apple, false);
    service.raise({.type = "showSignIn"});
    EXPECT_FALSE(gamecenter.isGCConnectActive());
    // Apple's events carry a type instead of a name. The data of this one is enough to allow
    // unlocking: connected stays false and no login is asked for.
    service.raise({.type = "init", .data = true});
    EXPECT_FALSE(gamecenter.requestLogout());
    gamecenter.unlockAchievement(achievement);
    EXPECT_THAT(service.asked, ElementsAre("apple id"));
}

} // namespace
} // namespace duskhold::vorlane
