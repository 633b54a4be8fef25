/*
 * Checks how a configuration text is split into a record, how server and data keys are made, and
 * how findFault judges a record. A version, the absence of an error entry and a matching key are
 * looked at in that order, so the test of the individual rules signs its records first.
 */
#include "vorlane/backend/server_config.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>

namespace duskhold::vorlane {
namespace {

// Position 32 is accepted, as an MD5 digest has 32 hex digits; the lists below that reach 33 yield
// no key.
const KeyRecipe recipe{"<", ">", {32, 1, 7, 20, 3, 15}};

TEST(ServerConfig, SplittingSkipsWhatIsEmptyAndTheLastValueWins) {
    // Empty parts are dropped: C= and D have no value and vanish, ==E==5 comes down to E and 5,
    // and B=2=3 keeps the 3. The space in " 6" stays.
    EXPECT_EQ(splitServerString(":A=1::B=2=3:C=:D:==E==5:A= 6:"),
              (ServerConfigRecord{{"A", " 6"}, {"B", "3"}, {"E", "5"}}));
}

std::string logged;
// Writes to the shared logged, so a test that compares the text must clear it first.
const Log log = [](std::string_view line) { (logged += line) += '\n'; };

// The expected keys were worked out with another MD5 than the game's.
TEST(ServerConfig, KeysFollowTheRecipe) {
    // The key entry already in the record does not count towards the result; otherwise a record
    // could not carry its own key.
    const auto record = splitServerString("a=1:NEW_SERVER_CONFIG_KEY=any:NEW_SERVER_CONFIG=7:B=x y");
    EXPECT_EQ(generateServerKey(record, recipe, log), "519A3D");
    EXPECT_EQ(generateDataKey("abc", recipe, log), "315CC8");

    EXPECT_TRUE(isValidServerKey(record, "519A3D", recipe, log));
    EXPECT_FALSE(isValidServerKey(record, "519a3d", recipe, log));
    // This recipe yields an empty key, and an empty key offered must not pass as equal to it.
    EXPECT_FALSE(isValidServerKey(record, "", {"<", ">", {0, 1, 2, 3, 4, 33}}, log));
}

TEST(ServerConfig, AKeyThatCannotBeWorkedOutIsEmptyAndSaysWhy) {
    const KeyRecipe outOfDigest{"<", ">", {0, 1, 2, 3, 4, 33}};
    // Splitting drops an empty value, so "NEW_SERVER_CONFIG=" fails in the same way as a missing
    // version.
    const struct {
        std::function<std::string()> generate;
        const char* line;
    } cases[]{
        {[] { return generateServerKey(splitServerString("A=1"), recipe, log); }, "CONFIG KEY "},
        {[] { return generateServerKey(splitServerString("NEW_SERVER_CONFIG="), recipe, log); }, "CONFIG KEY "},
        {[&] { return generateServerKey(splitServerString("NEW_SERVER_CONFIG=1"), outOfDigest, log); },
         "CONFIG KEY h2"},
        {[] { return generateDataKey("", recipe, log); }, "DATA KEY n"},
        {[&] { return generateDataKey("abc", outOfDigest, log); }, "DATA KEY h2"},
    };
    for (const auto& [generate, line] : cases) {
        logged.clear();
        EXPECT_EQ(generate(), "");
        EXPECT_EQ(logged, fmt::format("ZIDUDARE: FAIl: Generate {}\n", line));
    }
}

// The version may be negative but must be a whole number that fits: +1, 1.0 and twenty nines are
// refused. An ERROR entry is reported ahead of the missing key.
TEST(ServerConfig, NeedsAVersionAndAKey) {
    const std::pair<const char*, const char*> cases[]{
        {"", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=+1", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=1.0", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=99999999999999999999", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=1:ERROR=x", "Contains an error code."},
        {"NEW_SERVER_CONFIG=-1", "Server data has no key."},
        {"NEW_SERVER_CONFIG=1:NEW_SERVER_CONFIG_KEY=ABCDEF", "Invalid server key."},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(findFault(splitServerString(text), recipe, false, log), fault) << text;
}

// The two ad delays need each other: with one given, the absent one is reported as not a number.
// Names without a rule pass, while a TYPEINT or TYPEBOOL prefix sets the type, so TYPEBOOLa takes
// 0 but not true, and CRASH_SUPPRESSION takes TRUE.
TEST(ServerConfig, ASignedConfigurationIsRefusedForTheFirstRuleItBreaks) {
    const std::pair<std::string, const char*> cases[]{
        {"UNKNOWN=?:TYPESTRINGa=:TYPEINTa=-4:TYPEBOOLa=0:CRASH_SUPPRESSION=TRUE:AD_NETWORK_PRILIST=a>b", "passes"},
        {"CAROUSEL_ID=aZ9:CAROUSEL_ID_KEY=??????:NEWSLIST_SEC_DELTA=3600:W2P_MIN_PER_WINDOW=2880", "passes"},
        {"AD_FREQUENCY_INITIAL=5000:AD_FREQUENCY_ONGOING=3600000", "passes"},
        {"CAROUSEL_ID=a_b", "CAROUSEL_ID mustbe alphanumeric"},
        {"NEWSLIST_ID=a:NEWSLIST_ID_KEY=12345", "NEWSLIST_ID_KEY empty in invalid syntax/size."},
        {"NEWSLIST_SEC_DELTA=3601", "NEWSLIST_SEC_DELTA this number is out or range."},
        {"AD_FREQUENCY_INITIAL=1", "AD_FREQUENCY_ONGOING is not a number."},
        {"AD_FREQUENCY_ONGOING=5000", "AD_FREQUENCY_INITIAL is not a number."},
        {"AD_FREQUENCY_INITIAL=5000:AD_FREQUENCY_ONGOING=4999", "AD_FREQUENCY_ONGOING this number is out or range."},
        {"AD_FREQUENCY_NEWS=99999999999999999999", "AD_FREQUENCY_NEWS this number is out or range."},
        {"W2P_ADS_PER_WINDOW=-", "W2P_ADS_PER_WINDOW is not a number."},
        {"AD_INCENTIVENETWORK_PRILIST=A", "AD_INCENTIVENETWORK_PRILIST is not a matching what we expect."},
        {"CRASH_SUPPRESSION=true",
         "CRASH_SUPPRESSION is not a matching what we expect (TRUE or FALSE - case sensative)."},
        {"TYPEINTa=1e3", "TYPEINTa is not a valid int."},
        {"TYPEBOOLa=true", "TYPEBOOLa is not a valid bool."},
    };
    for (const auto& [entries, fault] : cases) {
        auto record = splitServerString("NEW_SERVER_CONFIG=2:" + entries);
        // Signed with the same recipe that findFault gets, so the key matches and a fault can only
        // come from the entries.
        record["NEW_SERVER_CONFIG_KEY"] = generateServerKey(record, recipe, log);
        EXPECT_EQ(findFault(record, recipe, false, log).value_or("passes"), fault) << entries;
    }
}

} // namespace
} // namespace duskhold::vorlane
