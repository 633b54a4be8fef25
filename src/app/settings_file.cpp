/*
 * Reads a JSON object over the build's settings. fieldsOf maps each permitted name to a pointer
 * into a Settings, the pointer's type says which JSON values suit it, and mismatch checks that
 * before anything is written. The work is done on a local Settings, so a file that fails halfway
 * leaves the caller with an exception and no half-changed settings.
 */
#include "app/settings_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <type_traits>
#include <variant>

namespace duskhold {
namespace {

using KeyPositions = decltype(vorlane::KeyRecipe::positions);
using Field = std::variant<bool*, std::string*, vorlane::Market*, KeyPositions*>;

// The pointers lead into the settings passed in, which must outlive the map. A new setting needs a
// row here; one of a new type also needs an alternative in Field, a check in mismatch and a way to
// be stored.
std::map<std::string_view, Field> fieldsOf(Settings& settings) {
    return {
        {"isProduction", &settings.isProduction},
        {"isDebug", &settings.isDebug},
        {"isTesting", &settings.isTesting},
        {"MARKET", &settings.MARKET},
        {"useZidudare", &settings.useZidudare},
        {"useFirebaseAnalytics", &settings.useFirebaseAnalytics},
        {"useAds", &settings.useAds},
        {"useAdMediation", &settings.useAdMediation},
        {"useGameCenter", &settings.useGameCenter},
        {"supportMailAddress", &settings.supportMailAddress},
        {"socialProfileAddress", &settings.socialProfileAddress},
        {"landingPageAddress", &settings.landingPageAddress},
        {"webShareAddress", &settings.webShareAddress},
        {"storePageAddress", &settings.storePageAddress},
        {"iOSAppId", &settings.appTrackingInfo.iOSAppId},
        {"androidAppPackageName", &settings.appTrackingInfo.androidAppPackageName},
        {"ZIDUDARE_LOCATION", &settings.backend.ZIDUDARE_LOCATION},
        {"CALL_HOME_TOKEN", &settings.CALL_HOME_TOKEN},
        {"serverKeyPrefix", &settings.backend.serverKey.prefix},
        {"serverKeySuffix", &settings.backend.serverKey.suffix},
        {"serverKeyPositions", &settings.backend.serverKey.positions},
        {"dataKeyPrefix", &settings.backend.dataKey.prefix},
        {"dataKeySuffix", &settings.backend.dataKey.suffix},
        {"dataKeyPositions", &settings.backend.dataKey.positions},
        {"TESTCONFIGMODE", &settings.backend.TESTCONFIGMODE},
        {"developerCode", &settings.backend.developerCode},
        {"googleAppKey", &settings.googleAppKey},
        {"appleAppKey", &settings.appleAppKey},
    };
}

/// What the value should have been, when it does not suit the field.
std::optional<std::string_view> mismatch(const Field& field, const nlohmann::json& value) {
    // Only whole numbers pass: 32 is a position, while 0, 33 and 2.0 are not.
    const auto isPosition = [](const nlohmann::json& item) {
        return item.is_number_integer() && item >= 1 && item <= 32;
    };
    if (std::holds_alternative<bool*>(field) && !value.is_boolean())
        return "true or false";
    if (std::holds_alternative<std::string*>(field) && !value.is_string())
        return "a text";
    if (std::holds_alternative<vorlane::Market*>(field) &&
        !(value.is_string() && vorlane::marketNamed(value.get<std::string>())))
        return "one of apple, google, amazon, samsung and none";
    // The list must have exactly keyLength items; the message spells that number out, so the two
    // have to change together.
    if (std::holds_alternative<KeyPositions*>(field) && !(value.is_array() && value.size() == vorlane::keyLength &&
                                                          std::all_of(value.begin(), value.end(), isPosition)))
        return "a list of six positions from 1 to 32";
    return std::nullopt;
}

} // namespace

Settings readSettingsFile(const std::filesystem::path& file) {
    // Only builds the exception; the throw stays with the caller, where the end of the path can be
    // seen.
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("settings file {}: {}", file.string(), reason));
    };

    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream, so the stream's state alone would not rule
    // it out.
    if (!stream || std::filesystem::is_directory(file))
        throw failure("cannot be read");
    // Without exceptions, broken JSON gives a discarded value. That is not an object either, so an
    // empty file, a syntax error and a top-level list all end in the same message.
    const auto document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        throw failure("does not hold a JSON object");

    // Starts from the defaults, so settings that the file does not name keep them.
    Settings settings;
    const auto fields = fieldsOf(settings);
    for (const auto& [name, value] : document.items()) {
        // Names must match exactly, including case. An unknown one stops the reading, so a
        // misspelt setting cannot go unnoticed.
        const auto field = fields.find(name);
        if (field == fields.end())
            throw failure(fmt::format("there is no setting {}", nlohmann::json(name).dump()));
        // The value is never quoted back: it may be a key.
        if (const auto wanted = mismatch(field->second, value))
            throw failure(fmt::format("{} must be {}", name, *wanted));
        // Relies on mismatch having passed: the market's optional is dereferenced unchecked, and
        // get_to would throw on a wrong type. Market has its own branch because its text goes
        // through marketNamed.
        std::visit(
            [&value = value]<class Target>(Target* target) {
                if constexpr (std::is_same_v<Target, vorlane::Market>)
                    *target = *vorlane::marketNamed(value.get<std::string>());
                else
                    value.get_to(*target);
            },
            field->second);
    }
    return settings;
}

} // namespace duskhold
