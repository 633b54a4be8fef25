/*
 * Fetches content packages from the loopback server, has them unpacked into the documents folder
 * and checks what is left there. The helper offer publishes a zip and works out its data key, and
 * fetch asks for a package with a key and returns the latest outcome. The file memory.json belongs
 * to no package, is there from the start and must survive unchanged.
 */
#include "vorlane/backend/content_packages.h"

#include "backend_fixture.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "support/zip_maker.h"
#include "vorlane/backend/key_generator.h"

namespace duskhold::vorlane {
namespace {

using testing::ElementsAre;

// The picture's path is relative to the package folder: art/a.png means news/art/a.png.
ZipEntry indexNaming(const std::string& picture) {
    return {"news/index.xml", "<news><item><img>" + picture + "</img></item></news>"};
}

struct Packages : BackendFixture {
    Clock clock;
    ContentPackages packages{settings, info, device, http, clock, log};
    std::string outcome;

    // A true result from writeFile means failure; platform::unzip below is the other way round.
    void SetUp() override { ASSERT_FALSE(platform::writeFile(documents / "memory.json", "mine")); }

    /// Returns the package's data key.
    std::string offer(const std::string& zip) {
        server.answer("/zidudare/zippackages/news.zip", zip);
        return generateDataKey(zip, settings.dataKey, log);
    }

    std::string fetch(const std::string& id, const std::string& key) {
        packages.getNewsOrCarouselContents(
            id, key, [this](const std::string& done) { outcome = "unpacked " + done; },
            [this](std::string_view message, const std::string&) { outcome = message; });
        settle(http);
        // If no callback has run, as when the native part has yet to report, this is still the
        // outcome of an earlier fetch.
        return outcome;
    }

    std::vector<std::string> files() const { return platform::listFolder(documents.path()); }
};

TEST_F(Packages, UnpacksOnlyItsOwnFolderAndThenDropsTheZip) {
    // The entry outside the news folder is passed over without failing the package.
    const auto key =
        offer(zipped({indexNaming("art/a.png"), {"news/art/a.png", "picture"}, {"memory.json", "theirs"}}));
    EXPECT_EQ(fetch("news", key), "unpacked news");
    EXPECT_EQ(platform::readFile(documents / "news/art/a.png"), "picture");
    EXPECT_EQ(platform::readFile(documents / "memory.json"), "mine");

    EXPECT_THAT(files(), ElementsAre("memory.json", "news", "server_news.zip"));
    // The zip is removed by scheduled work, not by the unpacking itself, so the clock must run
    // until nothing is due.
    while (clock.nextDue())
        clock.step();
    EXPECT_THAT(files(), ElementsAre("memory.json", "news"));

    packages.deleteZipAndContents("news");
    EXPECT_THAT(files(), ElementsAre("memory.json"));
}

TEST_F(Packages, ABadPackageFailsAndLeavesNothingBehind) {
    const ZipEntry picture{"news/deep/a.png", "picture"};
    const char* invalid = "the file was unzippped but the content was invalid.";
    // The good picture comes before the faulty entry, so it may already be on disk when the fault
    // is met and must be removed again. The first four cases fail while unpacking; the others
    // unpack, but their index is absent, broken, or names a picture that is missing or outside the
    // folder.
    const std::pair<std::string, const char*> cases[]{
        {"not a zip", "Unzip failed."},
        {zipped({picture, {"news/../memory.json", "theirs"}}), "Unzip failed."},
        {zipped({picture, {documents / "memory.json", "theirs"}}), "Unzip failed."},
        {zipped({picture, {"news/link", "..", S_IFLNK}}), "Unzip failed."},
        {zipped({picture}), invalid},
        {zipped({picture, {"news/index.xml", "<news>"}}), invalid},
        {zipped({picture, indexNaming("missing.png")}), invalid},
        {zipped({picture, indexNaming("../memory.json")}), invalid},
    };
    for (const auto& [zip, message] : cases) {
        EXPECT_EQ(fetch("news", offer(zip)), message);
        EXPECT_THAT(files(), ElementsAre("memory.json"));
        EXPECT_EQ(platform::readFile(documents / "memory.json"), "mine");
    }

    offer(zipped({picture, indexNaming("deep/a.png")}));
    EXPECT_EQ(fetch("news", "000000"), "invalid data key provided.");
    // With no address there is no download and so no zip to open, which is reported ahead of the
    // wrong key.
    settings.ZIDUDARE_LOCATION.clear();
    EXPECT_EQ(fetch("news", "000000"), "I cannot open the zip file - file OPEN failed.");
    EXPECT_THAT(files(), ElementsAre("memory.json"));
}

TEST_F(Packages, AnArchiveThatSwellsPastTheLimitFails) {
    const std::string half(500, 'x');
    ASSERT_FALSE(platform::writeFile(documents / "a.zip", zipped({{"news/a", half}, {"news/b", half}})));
    platform::UnzipRequest request{documents / "a.zip", "news", documents.path()};
    // Each file fits by itself; the sum of 500 + 500 is what breaks 999, while a limit of exactly
    // 1000 is still met.
    request.maxTotalBytes = 999;
    EXPECT_FALSE(platform::unzip(request));
    request.maxTotalBytes = 1000;
    EXPECT_TRUE(platform::unzip(request));
}

TEST_F(Packages, AnIdThatIsNotLettersAndDigitsReachesNoPathOrAddress) {
    for (const char* id : {"", ".", "memory.json", "a/b"}) {
        EXPECT_EQ(fetch(id, "000000"), "I cannot open the zip file - path failed.");
        // Deleting must ignore these ids too, as one of them is the name of a file that has to
        // stay.
        packages.deleteZipAndContents(id);
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_THAT(files(), ElementsAre("memory.json"));
}

TEST_F(Packages, OnWindowsPhoneTheNativePartUnpacksAndDeletes) {
    device.platformName = platform::windowsPhone;
    // These bytes are no real zip, which does not matter because opening them is left to the
    // native part. The outcome comes with its event.
    fetch("news", offer("a zip"));
    nativePart.listeners.at("unZipProgressEventnews")({"unZipProgressEventnews", {{"progress", "error"}}});

    EXPECT_EQ(outcome, "Unzip failed.");
    ASSERT_EQ(nativePart.events.size(), 2u);
    EXPECT_EQ(nativePart.events[0].name + ' ' + nativePart.events[0].fields["zipFile"],
              "Native_UnZipfile server_news.zip");
    EXPECT_EQ(nativePart.events[1].name + ' ' + nativePart.events[1].fields["folder"], "Native_DeleteFolder news");
}

TEST_F(Packages, WhatTheNativePartUnpacksIsValidatedLikeAnyOther) {
    device.platformName = platform::windowsPhone;
    fetch("news", offer("a zip"));
    // Puts in place by hand what unpacking would have written, as the fake only records the
    // request.
    std::filesystem::create_directory(documents / "news");
    ASSERT_FALSE(platform::writeFile(documents / "news/index.xml", "<news/>"));
    nativePart.listeners.at(nativePart.events.at(0).fields["onCompletedEvent"])({});

    EXPECT_EQ(outcome, "unpacked news");
    while (clock.nextDue())
        clock.step();
    EXPECT_THAT(files(), ElementsAre("memory.json", "news"));
}

TEST_F(Packages, TheKeyGeneratorSignsAConfigurationWithItsPackages) {
    // The question marks hold the place of the package's key. The generator has to fetch the
    // package, fill in its key and only then sign, because the expected server key is made from
    // the completed record.
    ServerConfigRecord record{{"NEW_SERVER_CONFIG", "3"}, {"CAROUSEL_ID", "news"}, {"CAROUSEL_ID_KEY", "??????"}};
    const std::string dataKey = offer("a zip");
    KeyGenerator generator(settings, packages, log);
    bool succeeded = false;
    generator.generateFullCodes(record, [&](bool result) { succeeded = result; });
    settle(http);

    record["CAROUSEL_ID_KEY"] = dataKey;
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(logged, testing::HasSubstr("CAROUSEL_ID_KEY=" + dataKey + "\nZIDUDARE: NEW_SERVER_CONFIG_KEY=" +
                                           generateServerKey(record, settings.serverKey, log)));
    EXPECT_THAT(files(), ElementsAre("memory.json"));
}

} // namespace
} // namespace duskhold::vorlane
