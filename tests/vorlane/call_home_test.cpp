/*
 * Lets Zidudare post to the loopback server and checks the form it sends and what it does with the
 * reply. The helper send makes one call, waits for it and takes the recorded body apart, so that
 * the decoded request key and the remaining fields can be compared separately. It uses the
 * fixture's info, device and settings, so a test changes those first and then sends.
 */
#include "vorlane/zidudare.h"

#include "backend_fixture.h"

#include <openssl/evp.h>
#include <regex>

namespace duskhold::vorlane {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct CallHome : BackendFixture {
    struct Sent {
        std::string requestKey; ///< Decoded.
        std::string rest;
    };

    Sent send(MaturityLevel level, std::string_view primary, std::optional<std::string_view> secondary) {
        Zidudare zidudare(settings, device, http, log);
        zidudare.maturityLevel = level;
        zidudare.callHome(info, primary, secondary);
        settle(http);

        const std::string body = server.requests().back().body;
        std::smatch parts;
        // The = signs that pad the base64 key arrive escaped as %3d; they are matched outside the
        // group and so dropped.
        EXPECT_TRUE(std::regex_match(body, parts, std::regex("QUILLSPARK=INC&REQUEST_KEY=(\\w+)(?:%3d)*&(.*)")))
            << body;
        std::string key = parts[1];
        // Puts the padding back, since the decoder takes whole groups of four: 10 characters
        // become (10 + 3) / 4 * 4 = 12.
        key.resize((key.size() + 3) / 4 * 4, '=');
        // Zero-filled and longer than the decoded text, so that the text ends at a zero byte;
        // padding decodes to zeros as well.
        std::vector<unsigned char> decoded(key.size() + 1);
        EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(key.data()), std::ssize(key));
        return {reinterpret_cast<const char*>(decoded.data()), parts[2]};
    }
};

TEST_F(CallHome, PostsTheWholeFormForAnAdult) {
    const Sent sent = send(MaturityLevel::Adults, "mile stone", "12");
    EXPECT_EQ(sent.rest, "SERVER_CONFIG=-3&DID=0f3c&GID=d%2ehold&BID=full&MID=google&VID=70&LID=en&OSCID=BR&OSLID=pt"
                         "&CUSTOM_PRI=mile%20stone&CUSTOM_SEC=12");
    // The key takes the first two characters of id, token and market, then the sums of the
    // character codes of the two custom values: "mile stone" gives 1008 and "12" gives 49 + 50 =
    // 99.
    EXPECT_THAT(sent.requestKey, MatchesRegex("[0-9]{1,6}:1700000000:0f:d%2e:go:1008:99:[0-9]{1,6}"));

    auto request = server.requests().back();
    EXPECT_EQ(request.method + ' ' + request.path, "POST /zidudare/callhome.php");
    EXPECT_EQ(request.headers["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers["Accept-Language"], "en-US");
}

TEST_F(CallHome, AChildsRequestCarriesNoIdentifier) {
    device.id = []() -> std::string { throw std::logic_error("the id must not even be made"); };
    const Sent sent = send(MaturityLevel::Children, "", std::nullopt);
    EXPECT_EQ(sent.rest, "SERVER_CONFIG=-3&DID=ANON&GID=d%2ehold&BID=full&MID=google&VID=70&LID=ERROR&OSCID=ANON"
                         "&OSLID=ERROR&CUSTOM_PRI=&CUSTOM_SEC=ERROR");
    // AN is cut from the placeholder ANON, and both an empty and an absent value sum to 0.
    EXPECT_THAT(sent.requestKey, HasSubstr(":AN:d%2e:go:0:0:"));
}

TEST_F(CallHome, WhatCannotBeReadIsSentAsItsPlaceholder) {
    device.id = [] { return ""; };
    device.locale = {};
    info.MARKET = Market::None;
    EXPECT_THAT(send(MaturityLevel::Teens, "Hi", "").rest,
                HasSubstr("&DID=ERROR&GID=d%2ehold&BID=full&MID=simulator&VID=70&LID=en&OSCID=ANON&OSLID=ERROR&"));
}

TEST_F(CallHome, AnIdFromTheNativePartCannotAddFields) {
    device.platformName = platform::windowsPhone;
    // Unescaped, the & in the native reply would end DID and start a field named E.
    EXPECT_THAT(send(MaturityLevel::Adults, "Hi", "").rest, HasSubstr("&DID=A%3d1%26E%3d%2d2&GID="));
    EXPECT_THAT(logged, HasSubstr("Windows ANID is A%3d1%26E%3d%2d2\n"));
    EXPECT_EQ(nativePart.events.at(0).name, "Native_GetWindowsLiveAnonymousID");
}

TEST_F(CallHome, SendsNothingWhenDisabledOrWithoutASafeAddress) {
    Zidudare zidudare(settings, device, http, log);
    info.ENABLED = false;
    zidudare.callHome(info, "milestone", "1");
    info.ENABLED = true;
    for (const char* address : {"", "http://backend.example/zidudare/"}) {
        // Changed after zidudare was built, so the test relies on it reading the current settings.
        // Plain http is refused for this host, though the other tests use it on loopback.
        settings.ZIDUDARE_LOCATION = address;
        zidudare.callHome(info, "milestone", "1");
    }
    // Checked without settling, since a request just started would still be in flight.
    EXPECT_TRUE(http.idle());
}

TEST_F(CallHome, HandsOnOnlyAReplyThatLooksLikeAConfiguration) {
    std::vector<std::string> handedOn;
    info.SERVER_UPDATE_FUNC = [&](std::string_view version, std::string_view text, bool) {
        handedOn.push_back(std::string(version) + " from " + std::string(text));
    };
    const std::pair<const char*, const char*> replies[]{
        {"", "No need to update"},
        {"NEW_SERVER_CONFIG=4:A=1,2", "not recognizing that we're even an app"},
        {"NEW_SERVER_CONFIG=4:ERROR=no such game", "server message:no such game"},
        {"<html>502</html>", "missing critical NEW_SERVER_CONFIG"},
        {"NEW_SERVER_CONFIG=5:A=1", "we received new configs"},
    };
    for (const auto& [reply, line] : replies) {
        logged.clear();
        server.answer("/zidudare/callhome.php", reply);
        send(MaturityLevel::Children, "Hi", "");
        EXPECT_THAT(logged, HasSubstr(line));
    }
    // The reply handed on has no NEW_SERVER_CONFIG_KEY: at this step its form counts, not its
    // signature.
    EXPECT_THAT(handedOn, testing::ElementsAre("5 from NEW_SERVER_CONFIG=5:A=1"));
}

} // namespace
} // namespace duskhold::vorlane
