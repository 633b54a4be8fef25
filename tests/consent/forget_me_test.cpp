/*
 * Covers erasing the player's data: the confirmation, the files that go and stay, the last message
 * to the backend, and what the player is told. SetUp fills the documents folder with saves,
 * leftovers and damaged copies, and the tests compare the complete folder listing afterwards.
 * Erasing acts as soon as the button is pressed, while the closing message appears about a second
 * later, so files and requests are checked first and the screen after a wait.
 */
#include "consent/forget_me.h"

#include "consent/backend.h"
#include "consent/walls/consent_walls.h"
#include "consent_fixture.h"

namespace duskhold {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct ForgetMeTest : ConsentFixture {
    void SetUp() override {
        write("memory.json", consentingAdult);
        // Every copy that the game sets aside holds what its file held: consent answers, the server configuration.
        for (const char* file :
             {"kelvo_game1.json", "kelvo_game2.json.damaged", "kelvo_game2.json.damaged-2", "kelvo_game3.json",
              "kelvo_game3.json.tmp", "TobrimwellWasHere.json", "achievements.json", "achievements.json.damaged",
              "memory.json.damaged", "memory.json.damaged-2"})
            write(file, "[]");
    }

    void answer(const char* button) {
        game().forgetMe.forgetMeIfConfirmed();
        // The dialog needs time to appear before its button can be pressed.
        pilot->wait(500ms);
        pilot->press(button);
    }

    std::vector<std::string> files() const { return platform::listFolder(documents.path()); }
};

TEST_F(ForgetMeTest, NoChangesNothing) {
    launch();
    // Taken after launch, because starting the game may itself write to the folder.
    const auto before = std::pair(files(), memory());
    answer("No");
    // Longer than the erasing takes to report, so a late effect would be noticed too.
    pilot->wait(2s);
    EXPECT_EQ(std::pair(files(), memory()), before);
    EXPECT_EQ(lastRequest(), "");
}

TEST_F(ForgetMeTest, ErasesThePlayerAndNamesTheDeviceOneLastTime) {
    launch();
    startServices();
    ASSERT_TRUE(game().services.gamecenter()->isGCConnectActive());
    answer("Erase everything!");

    // The farewell still carries the real device id of 32 hex digits; the $ makes sure that
    // nothing follows it.
    EXPECT_THAT(lastRequest(), ContainsRegex("&DID=[0-9a-f]{32}&.*&CUSTOM_PRI=FORGET_ME&CUSTOM_SEC=NOW$"));
    // The list is exact, so a leftover or damaged copy that was missed would fail it. memory.json
    // is there again because the defaults are written anew.
    EXPECT_THAT(files(), testing::ElementsAre("TobrimwellWasHere.json", "device_id.txt", "memory.json"));
    // The message is timed: absent after 900 ms, present after 1200 ms.
    pilot->wait(900ms);
    EXPECT_FALSE(pilot->sees("Done!"));
    pilot->wait(300ms);
    EXPECT_TRUE(pilot->sees("Done!"));
    EXPECT_FALSE(game().services.gamecenter()->isGCConnectActive());

    // Calls home still go out after the erasing, but without the device's id.
    game().backend.callHome("rate_game", "legacy");
    EXPECT_THAT(lastRequest(), HasSubstr("&DID=ANON&"));
    launch();
    // The new run finds no trace of the earlier answers and has to ask for both again.
    EXPECT_TRUE(game().walls.isOptInRequired() && game().walls.isAgeCheckRequired());
    EXPECT_EQ(memory()["_gameCenterMemory"], false);
}

TEST_F(ForgetMeTest, LeavesAnAppleStorePlayerAnAdult) {
    settings.MARKET = vorlane::Market::Apple;
    // Replaces the record from SetUp, which already says "adults" and would hide the effect. An
    // empty record starts as "children", so the value checked below comes from forgetMe.
    write("memory.json", "{}");
    launch();
    game().forgetMe.forgetMe();
    EXPECT_EQ(memory()["_maturityLevel"], "adults");
}

TEST_F(ForgetMeTest, GoesOnPastWhatItCannotEraseAndNamesIt) {
    namespace fs = std::filesystem;
    // A folder with something in it cannot be removed like a file, which makes these two erasures
    // fail. SetUp leaves both names free, so the folders can be created.
    fs::create_directories(documents / "kelvo_game1.json.tmp" / "in the way");
    fs::create_directories(documents / "kelvo_game2.json" / "in the way");
    launch();
    answer("Erase everything!");
    pilot->wait(2s);

    // The other saves are gone, including kelvo_game3.json, so the failures did not end the
    // erasing early.
    EXPECT_THAT(files(), testing::ElementsAre("TobrimwellWasHere.json", "device_id.txt", "kelvo_game1.json.tmp",
                                              "kelvo_game2.json", "memory.json"));
    EXPECT_FALSE(pilot->sees("Done!"));
    EXPECT_TRUE(pilot->sees("Not everything could be erased"));
    for (const char* stayed : {"kelvo_game1.json.tmp", "kelvo_game2.json"})
        EXPECT_TRUE(pilot->reads((documents / stayed).string() + " (Directory not empty)")) << stayed;
    // A failed removal has to be handled as an expected outcome, not surface as a general error.
    EXPECT_FALSE(pilot->reads("Unexpected error"));
}

} // namespace
} // namespace duskhold
