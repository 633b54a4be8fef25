/*
 * Checks the table of achievements and its lookups on their own, then plays the whole game to see
 * when an achievement counts, shows a banner and is saved. The fixture's launch() can be called
 * again on the same documents, which is how saved progress is read back. Achievements count only
 * once the services have started and the player is signed in, either through doLogin or through a
 * remembered sign-in in memory.json.
 */
#include "consent/achievements/achievements.h"

#include "consent_fixture.h"

namespace duskhold {
namespace {

TEST(Deeds, AnOptionMustMatchButAnEventMatchesAnyOfItsRows) {
    // A given option has to fit a row exactly, so 80 with 29 finds "cat" and 80 with 31 finds
    // nothing. Without an option the event alone decides, so 80 finds "cat" again.
    const std::tuple<int, std::optional<int>, std::string_view> cases[]{
        {80, 29, "cat"},     {80, 31, "nothing"},   {80, {}, "cat"},       {525, {}, "katana"},
        {525, 1, "nothing"}, {720, 559, "garrity"}, {720, 545, "nothing"}, {1, {}, "nothing"},
    };
    for (const auto& [eID, eoID, key] : cases) {
        const Achievement* earned = achievementForDeed(eID, eoID);
        EXPECT_EQ(earned ? earned->key : "nothing", key) << eID;
    }
}

TEST(Deeds, EveryAchievementHasItsOwnIdsAndAnIconThatShips) {
    for (const Achievement& achievement : allAchievements()) {
        // The addresses are compared, so two entries sharing an id would fail here: the lookup can
        // return only one of them.
        EXPECT_EQ(achievementWithID(achievement.appleID()), &achievement);
        EXPECT_EQ(achievementWithID(achievement.googleID()), &achievement);
        EXPECT_TRUE(platform::fileExists(shippedAssets() / achievement.iconFile())) << achievement.key;
    }
}

struct Achievements : ConsentFixture {
    /// The titles that banners show during the next while, in order.
    std::vector<std::string> banners() {
        std::vector<std::string> titles;
        // Looks once a second and lists a title again only if another came in between, so a banner
        // that stays up for several seconds is listed once.
        for (int second = 0; second < 15; ++second) {
            pilot->wait(1s);
            for (const Achievement& achievement : allAchievements())
                if (pilot->sees(achievement.title) && (titles.empty() || titles.back() != achievement.title))
                    titles.emplace_back(achievement.title);
        }
        return titles;
    }

    bool screenReads(std::string_view words) {
        game().services.gamecenter()->showAchievements();
        // The words have to be read before Close takes the screen away; the result is kept until
        // the closing has been checked.
        const bool found = pilot->reads(words);
        pilot->press("Close");
        EXPECT_FALSE(pilot->sees("ACHIEVEMENTS"));
        return found;
    }
};

TEST_F(Achievements, CountOnlyWhileSignedInShowOneBannerEachAndOutliveTheRun) {
    launch();
    // Neither this unlock, before the services start, nor the next one, before the sign-in, may
    // count later.
    game().services.unlockAchievement(evilAchievement());
    startServices();
    game().services.unlockAchievement(evilAchievement());

    game().services.gamecenter()->doLogin(true);
    pilot->wait(100ms);
    // Three calls follow the sign-in but only two banners are expected, so an achievement that is
    // already earned brings no second one.
    game().services.checkForAchievement(80, 28);
    game().services.checkForAchievement(80, 30);
    game().services.unlockAchievement(endingAchievement(8));
    EXPECT_THAT(banners(), testing::ElementsAre("Eight to Go", "One Across"));

    // The second run unlocks nothing, so its count of two can only come from the documents, even
    // under another market.
    settings.MARKET = vorlane::Market::Apple;
    launch();
    startServices();
    EXPECT_TRUE(screenReads("2 of 24"));
}

TEST_F(Achievements, ADamagedFileIsSetAsideRatherThanOverwritten) {
    // This record remembers a sign-in, so the services connect without doLogin.
    write("memory.json", consentingAdult);
    write("achievements.json", R"(["cat", 7])");
    launch();
    startServices();
    game().services.unlockAchievement(virtueAchievement());
    // One bad entry rejects the whole file: had "cat" been kept, the count would be 2.
    EXPECT_TRUE(screenReads("1 of 24"));
    EXPECT_EQ(platform::readFile(documents / "achievements.json.damaged"), R"(["cat", 7])");
}

TEST_F(Achievements, AStoreWithoutGameServicesNeverGetsThem) {
    settings.MARKET = vorlane::Market::Amazon;
    launch();
    startServices();
    // The pointer stays null even after the services have started, so callers on such a store have
    // to check it.
    EXPECT_EQ(game().services.gamecenter(), nullptr);
}

} // namespace
} // namespace duskhold
