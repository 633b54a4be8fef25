/*
 * Builds the text of one request to the backend as name=value pairs. The device and market values
 * are worked out first, because the request key is made from the start of each, along with the
 * clock, random numbers and sums over the custom values. Free text goes through escape, so that it
 * cannot break the pair syntax. A form without an identity gets fixed placeholders for device,
 * language and country.
 */
#include "vorlane/backend/call_home_form.h"

#include "base/random.h"
#include "platform/digest.h"

#include <fmt/core.h>
#include <numeric>

namespace duskhold::vorlane {

namespace {

constexpr const char* Private = "ANON";
constexpr const char* BLANKorERRORorNILorBAD = "ERROR";

std::string orError(const std::string& value) {
    return value.empty() ? BLANKorERRORorNILorBAD : value;
}

unsigned byteSum(std::string_view text) {
    // Taking each char as unsigned keeps bytes above 127 from counting as negative. "AB" gives 65
    // + 66 = 131.
    return std::accumulate(text.begin(), text.end(), 0u, [](unsigned sum, unsigned char byte) { return sum + byte; });
}

std::string generateRequestKey(const CallHomeForm& form, std::string_view did, std::string_view mid,
                               std::int64_t wallClock, Random& random) {
    // Drawn in separate statements, since the order in which function arguments are evaluated is
    // not fixed.
    const int first = random.between(1, 900'000);
    const int last = random.between(1, 200'000);
    // The device id arrives escaped and its first two characters are escaped once more: "%2"
    // becomes "%252". Short or empty values simply give fewer characters.
    return platform::base64(fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", first, wallClock, escape(did.substr(0, 2)),
                                        escape(form.info.CALL_HOME_TOKEN.substr(0, 2)), escape(mid.substr(0, 2)),
                                        byteSum(form.primary), byteSum(form.secondary.value_or("")), last));
}

} // namespace

std::string escape(std::string_view text, char alsoKept) {
    std::string escaped;
    for (const char c : text) {
        const bool isKept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == alsoKept;
        // "a-b" becomes "a%2db". The cast keeps a byte above 127 at two digits, so 0xc3 gives
        // "%c3".
        escaped += isKept ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string CallHomeForm::encode(std::int64_t wallClock, Random& random) const {
    const std::string did = identity ? orError(identity->escapedDeviceId) : Private;
    const std::string mid = !info.MARKET                  ? NOTconfigured
                            : info.MARKET == Market::None ? "simulator"
                                                          : escape(nameOf(*info.MARKET));

    // The device id is not escaped here because Identity already holds it escaped. The request key
    // is escaped, since base64 can contain "+", "/" and "=".
    const std::pair<const char*, std::string> fields[]{
        {"REQUEST_KEY", escape(generateRequestKey(*this, did, mid, wallClock, random))},
        {"SERVER_CONFIG", std::to_string(info.CURRENT_SERVER_CONFIGS)},
        {"DID", did},
        {"GID", escape(info.CALL_HOME_TOKEN)},
        {"BID", escape(info.GAME_BUSINESS_MODEL)},
        {"MID", mid},
        {"VID", orError(escape(info.CALL_HOME_VERSION))},
        {"LID", identity ? escape(info.GAME_SELECTED_LANG) : BLANKorERRORorNILorBAD},
        {"OSCID", identity ? orError(escape(identity->locale.country.value_or(Private))) : Private},
        {"OSLID", identity ? orError(escape(identity->locale.language.value_or(""))) : BLANKorERRORorNILorBAD},
        {"CUSTOM_PRI", escape(primary)},
        {"CUSTOM_SEC", secondary ? escape(*secondary) : BLANKorERRORorNILorBAD},
    };
    // The first pair stands outside the table, so each of the other twelve can be prefixed with
    // "&".
    std::string body = "QUILLSPARK=INC";
    for (const auto& [name, value] : fields)
        body += fmt::format("&{}={}", name, value);
    return body;
}

} // namespace duskhold::vorlane
