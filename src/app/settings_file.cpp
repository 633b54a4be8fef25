#include "app/settings_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <variant>

namespace duskhold {
namespace {

using Field = std::variant<bool*, std::string*>;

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
    };
}

} // namespace

Settings readSettingsFile(const std::filesystem::path& file) {
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("settings file {}: {}", file.string(), reason));
    };

    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file))
        throw failure("cannot be read");
    const auto document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        throw failure("does not hold a JSON object");

    Settings settings;
    const auto fields = fieldsOf(settings);
    for (const auto& [name, value] : document.items()) {
        const auto field = fields.find(name);
        if (field == fields.end())
            throw failure(fmt::format("there is no setting {}", nlohmann::json(name).dump()));
        // The value is never quoted back: it may be a key.
        const bool isSwitch = std::holds_alternative<bool*>(field->second);
        if (isSwitch ? !value.is_boolean() : !value.is_string())
            throw failure(fmt::format("{} must be {}", name, isSwitch ? "true or false" : "a text"));
        std::visit([&value = value](auto* target) { value.get_to(*target); }, field->second);
    }
    return settings;
}

} // namespace duskhold
