/*
 * Runs parseArguments on argument lists built in memory and checks both what it accepts and how it
 * refuses. The fixture writes settings files into a temporary folder and wraps one option and its
 * value into a full command line. Accepting tests read the resulting options, while the refusing
 * test walks a table of bad values and inspects the exception's message.
 */
#include "app/arguments.h"
#include "support/folders.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace duskhold {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct Arguments : testing::Test {
    // Files are named 1, 2, 3 and so on, so a table of cases can hold several at once. The stream
    // is a temporary, so the file is flushed and closed before its path is returned.
    std::string fileWith(std::string_view content) {
        const auto file = folder / std::to_string(++fileCount);
        std::ofstream(file) << content;
        return file;
    }

    // The default documents folder lies two levels below the temporary one and does not exist at
    // the first call. When --documents itself is under test, a count of 3 hides that trailing
    // pair. A parse that yields no options makes value() throw, and not a std::runtime_error.
    AppOptions parse(const std::string& option, const std::string& value) {
        const std::string documents = folder / "new/documents";
        const char* const words[]{"duskhold", option.c_str(), value.c_str(), "--documents", documents.c_str()};
        return parseArguments(option == "--documents" ? 3 : 5, words).value();
    }

    TemporaryFolder folder;
    int fileCount = 0;
};

TEST_F(Arguments, AreTakenAsGiven) {
    EXPECT_EQ(parse("--size", "2340x1080").size, (Size{2340, 1080}));
    EXPECT_EQ(parse("--seed", "18446744073709551615").seed, UINT64_MAX);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new/documents"));

    const Settings settings = parse("--settings", fileWith(R"({"MARKET": "amazon", "useAds": true})")).settings;
    EXPECT_EQ(settings.MARKET, vorlane::Market::Amazon);
    EXPECT_TRUE(settings.useAds);
    // The file does not mention isProduction, which is true by default.
    EXPECT_TRUE(settings.isProduction);
}

TEST_F(Arguments, EachAddressAndKeyReachesItsOwnSetting) {
    // Used twice: on default settings for the names to write, then on the parsed ones for the
    // values to compare. As each text contains its own name, a value that lands in the wrong field
    // shows.
    const auto textsOf = [](const Settings& settings) {
        const auto& backend = settings.backend;
        return std::map<std::string, std::string>{
            {"supportMailAddress", settings.supportMailAddress},
            {"socialProfileAddress", settings.socialProfileAddress},
            {"landingPageAddress", settings.landingPageAddress},
            {"webShareAddress", settings.webShareAddress},
            {"storePageAddress", settings.storePageAddress},
            {"iOSAppId", settings.appTrackingInfo.iOSAppId},
            {"androidAppPackageName", settings.appTrackingInfo.androidAppPackageName},
            {"ZIDUDARE_LOCATION", backend.ZIDUDARE_LOCATION},
            {"CALL_HOME_TOKEN", settings.CALL_HOME_TOKEN},
            {"serverKeyPrefix", backend.serverKey.prefix},
            {"serverKeySuffix", backend.serverKey.suffix},
            {"dataKeyPrefix", backend.dataKey.prefix},
            {"dataKeySuffix", backend.dataKey.suffix},
            {"developerCode", backend.developerCode},
            {"googleAppKey", settings.googleAppKey},
            {"appleAppKey", settings.appleAppKey},
        };
    };
    std::string json = R"({"serverKeyPositions": [1, 2, 3, 4, 5, 32], "dataKeyPositions": [6, 5, 4, 3, 2, 1])";
    for (const auto& [name, value] : textsOf({}))
        json += fmt::format(R"(, "{0}": "my {0}")", name);

    const Settings settings = parse("--settings", fileWith(json + "}")).settings;
    for (const auto& [name, value] : textsOf(settings))
        EXPECT_EQ(value, "my " + name);
    EXPECT_THAT(settings.backend.serverKey.positions, testing::ElementsAre(1, 2, 3, 4, 5, 32));
    EXPECT_THAT(settings.backend.dataKey.positions, testing::ElementsAre(6, 5, 4, 3, 2, 1));
}

TEST_F(Arguments, ThatCannotBeUsedGetOneLineSayingWhy) {
    // A row is an option, its value and a fragment of the expected message. The last three rows
    // probe the limits of a position list: five entries are too few, and 0 and 33 lie just outside
    // 1 to 32. The \n in use\nAdds is a JSON escape inside a raw string, so the parsed name holds
    // a real line break that must not reach the message.
    const std::array<std::string, 3> cases[]{
        {"--size", "1280", "WxH"},
        {"--size", "0x720", "WxH"},
        {"--size", "1e9x720", "WxH"},
        {"--seed", "-1", "whole number"},
        {"--seed", "12x", "whole number"},
        {"--colour", "red", "--colour"},
        {"--assets", folder / "none", "does not exist"},
        {"--documents", fileWith(""), "cannot use"},
        {"--settings", folder / "none", "cannot be read"},
        {"--settings", folder.path(), "cannot be read"},
        {"--settings", fileWith("{"), "JSON object"},
        {"--settings", fileWith(R"({"use\nAdds": true})"), "no setting"},
        {"--settings", fileWith(R"({"useAds": "yes"})"), "true or false"},
        {"--settings", fileWith(R"({"googleAppKey": 7})"), "a text"},
        {"--settings", fileWith(R"({"MARKET": "gogle"})"), "one of apple, google"},
        {"--settings", fileWith(R"({"dataKeyPositions": [1, 2, 3, 4, 5]})"), "six positions"},
        {"--settings", fileWith(R"({"dataKeyPositions": [0, 2, 3, 4, 5, 6]})"), "six positions"},
        {"--settings", fileWith(R"({"serverKeyPositions": [1, 2, 3, 4, 5, 33]})"), "six positions"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { parse(row[0], row[1]); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(row[2]), Not(HasSubstr("\n")))))
            << row[0] << ' ' << row[1];
}

} // namespace
} // namespace duskhold
