/*
 * Plays through the consent and age walls as a player would, by pressing, typing and tapping, and
 * compares what ends up in memory.json and in the requests. Consent comes first and the age
 * second, and the game scene opens only after both, except on the Apple store, which skips the
 * age. The later tests start the game on records that are old, unreadable or wrongly typed;
 * whatever such a record holds, it must not pass for consent, and its content must not be lost.
 */
#include "consent/walls/consent_walls.h"

#include "consent/game_memory.h"
#include "consent_fixture.h"
#include "engine/display/shapes.h"

#include <sys/stat.h>

namespace duskhold {
namespace {

using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;
using vorlane::MaturityLevel;
using Walls = ConsentFixture;

TEST(Ages, GiveTheAudienceLevel) {
    // Lower bounds belong to the level they open: 13 is already Teens and 18 Adults, while 12.5
    // and 17.9 are still below. Ages under 1 or over 150 give no level.
    const std::pair<double, std::optional<MaturityLevel>> cases[]{
        {0.9, std::nullopt},          {1, MaturityLevel::Children}, {12.5, MaturityLevel::Children},
        {13, MaturityLevel::Teens},   {17.9, MaturityLevel::Teens}, {18, MaturityLevel::Adults},
        {150, MaturityLevel::Adults}, {150.5, std::nullopt},
    };
    for (const auto& [age, level] : cases)
        EXPECT_EQ(maturityLevelForAge(age), level) << age;
}

TEST_F(Walls, AFirstRunPassesBothAndNamesTheDeviceOnlyFromTheNextRun) {
    launch(Title::Real);
    // The whole record is compared, so a new key with a default has to be added here as well.
    EXPECT_EQ(memory(), json::parse(R"({"_serverConfigVersion": 0, "_gameCenterMemory": false,
        "_hasUserAlreadyOpttedIn": false, "_hasUserAlreadyAgeChecked": false, "_maturityLevel": "children",
        "_disableExternalStorage": true, "_disableExternalStorageLocked": false})"));
    pilot->wait(10s);
    pilot->press("PLAY");
    pilot->press("I CONSENT");
    EXPECT_EQ(memory()["_hasUserAlreadyOpttedIn"], true);

    // An empty field is refused with a message; the age stays unanswered and nothing is sent.
    pilot->press("CONTINUE");
    EXPECT_TRUE(pilot->reads("Oops! You must enter an age"));
    pilot->press("Ok");
    EXPECT_EQ(memory()["_hasUserAlreadyAgeChecked"], false);
    EXPECT_EQ(lastRequest(), "");

    // Backspace turns 349, which would be refused as above 150, into 34, an adult.
    pilot->type("349");
    pilot->key(Key::Backspace);
    pilot->press("CONTINUE");
    pilot->waitForScene("scene_play");
    EXPECT_FALSE(pilot->sees("ageInput"));
    EXPECT_EQ(memory()["_maturityLevel"], "adults");
    EXPECT_EQ(memory()["_disableExternalStorageLocked"], true);
    // Both walls are passed, yet this run stays anonymous; the id of 32 hex digits appears only
    // after the next launch. The %3d and %25 are the encoded = and %.
    EXPECT_THAT(lastRequest(), ContainsRegex("&DID=ANON&.*&CUSTOM_PRI=Hi&CUSTOM_SEC=Vorlane%3d%25VORLANE_INJECTED"));

    launch(Title::Real);
    pilot->wait(10s);
    pilot->press("PLAY");
    pilot->waitForScene("scene_play");
    EXPECT_THAT(lastRequest(), ContainsRegex("&DID=[0-9a-f]{32}&"));
}

TEST_F(Walls, TheAppleStoreAsksNoAge) {
    settings.MARKET = vorlane::Market::Apple;
    launch();
    game().walls.displayOptInPrivacyWall();
    pilot->press("I CONSENT");
    // Consent leads straight to the game, and the level keeps its default because no age was
    // given.
    pilot->waitForScene("scene_play");
    EXPECT_EQ(memory()["_maturityLevel"], "children");
}

TEST_F(Walls, NothingUnderAWallOrTheNoticeCanBeTouched) {
    launch();
    // Lies beneath the wall, since it is added first, and covers the whole area: any touch the
    // wall lets through reaches it and fails the test.
    game().engine.stage()->add<Rect>(game().engine.metrics.actualArea(), black)->onTouch = [](const Touch&) {
        ADD_FAILURE() << "A touch got through.";
        return true;
    };
    game().walls.displayOptInPrivacyWall();
    pilot->tap({5, 5});
    pilot->tap(screenCenter);

    const Point consent = pilot->look().find("I CONSENT")->box.center();
    // The words of the privacy notice share a line with the consent button, so this point takes
    // its height from the button.
    const Point lastLetterOfPrivacyNotice{xCoord50 - 32, consent.y};
    pilot->tap(lastLetterOfPrivacyNotice);
    // The first tap has opened the notice over the wall, so this one lands on the notice and must
    // not press the button underneath.
    pilot->tap(consent);
    EXPECT_TRUE(game().walls.isOptInRequired());

    EXPECT_TRUE(pilot->reads("Last updated"));
    pilot->wheel(screenCenter, -1000);
    // The address comes into view only by scrolling, which may take some time, hence the wait for
    // it.
    EXPECT_TRUE(pilot->waitUntil([&] { return pilot->reads(settings.supportMailAddress); }));
    pilot->press("Close");
    // Gives the notice time to disappear; the wall below must still be there, unanswered.
    pilot->wait(250ms);
    EXPECT_FALSE(pilot->sees("Close"));
    EXPECT_TRUE(pilot->sees("I CONSENT"));
}

TEST_F(Walls, TheTypedAgeSurvivesTheExplanationAndTakesNoKeysMeanwhile) {
    launch();
    game().walls.displayAgeCheckWall();
    pilot->type("15");
    pilot->press("WHY?");
    EXPECT_FALSE(pilot->sees("ageInput"));
    // Were this key taken, the age would become 150 and the level "adults"; were the typed text
    // lost, CONTINUE would be refused. Only 15 gives "teens".
    pilot->type("0");
    pilot->press("Close");
    pilot->wait(250ms);
    pilot->press("CONTINUE");
    EXPECT_EQ(memory()["_maturityLevel"], "teens");
}

TEST_F(Walls, AnOldRecordGainsItsMissingKeysButNoStorageAnswer) {
    // The unknown key has to survive. The two storage keys, which a first run does write, must
    // stay absent here, so that an old record does not appear to hold an answer.
    write("memory.json", R"({"_serverConfigVersion": 0, "fromALaterVersion": [1]})");
    launch();
    EXPECT_EQ(memory(), json::parse(R"({"_serverConfigVersion": 0, "fromALaterVersion": [1], "_gameCenterMemory": false,
        "_hasUserAlreadyOpttedIn": false, "_hasUserAlreadyAgeChecked": false, "_maturityLevel": "children"})"));
    EXPECT_THAT(logged, HasSubstr(".. _gameCenterMemory was missing! Adding it!"));
}

TEST_F(Walls, ARecordThatCannotBeReadIsKeptAsACopyBeforeTheDefaultsReplaceIt) {
    // One text breaks off in the middle, the other is valid JSON but no object; both count as
    // unreadable.
    const std::vector<std::string> unreadable{"{\"_hasUserAlreadyOpttedIn\": tr", "[true]"};
    for (const std::string& text : unreadable) {
        write("memory.json", text);
        launch();
        EXPECT_TRUE(game().walls.isOptInRequired());
    }
    std::filesystem::remove(documents / "memory.json");
    // Opening a pipe for reading blocks until someone writes to it, so a launch that simply read
    // the file would hang here. The old file has to be removed first, as mkfifo fails on an
    // existing name.
    mkfifo((documents / "memory.json").c_str(), 0644);
    launch();

    EXPECT_EQ(memory()["_maturityLevel"], "children");
    // Copies are numbered, so a later one never replaces an earlier one.
    EXPECT_EQ(platform::readFile(documents / "memory.json.damaged"), unreadable[0]);
    EXPECT_EQ(platform::readFile(documents / "memory.json.damaged-2"), unreadable[1]);
    EXPECT_TRUE(std::filesystem::is_fifo(documents / "memory.json.damaged-3"));
    EXPECT_THAT(logged, HasSubstr(".. game memory could not be read; it is kept as memory.json.damaged-3"));
}

TEST_F(Walls, AValueOfTheWrongTypeIsKeptButIsNeverConsent) {
    settings.useAds = true;
    // Values that a loose conversion might take for a yes, and a number far too large for an
    // integer.
    for (const json& wrong : {json("true"), json(1), json::array({true}), json{{"adults", true}}, json(1e300)}) {
        json record = {{"_serverConfigStringData", wrong}, {"_disableExternalStorage", wrong}};
        for (const char* key : {"_serverConfigVersion", "_gameCenterMemory", "_hasUserAlreadyOpttedIn",
                                "_hasUserAlreadyAgeChecked", "_maturityLevel"})
            record[key] = wrong;
        write("memory.json", record.dump());
        launch();

        EXPECT_TRUE(game().walls.isOptInRequired() && game().walls.isAgeCheckRequired()) << wrong;
        EXPECT_FALSE(game().gameMemory.gameCenterMemory());
        EXPECT_FALSE(game().services.startPrivacySensativePlugins());
        // The odd values are ignored but left in the file exactly as they were.
        EXPECT_EQ(memory(), record);
    }
    EXPECT_EQ(lastRequest(), "");
}

} // namespace
} // namespace duskhold
