/*
 * Connects the game to the call-home client and handles the server configurations that come back.
 * Text from the server and text stored by an earlier run take the same path through
 * updateServerConfig: it is either used to generate keys or validated, and only a validated record
 * is applied. Applying it updates the version reported to the server, stores the raw text, and
 * passes the ad delays on. The constructor already runs this path for the stored text, so the
 * objects it is given must be ready for use by then.
 */
#include "consent/backend.h"

#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent/reporting.h"
#include "engine/controls/alert.h"
#include "engine/engine.h"
#include "shell/debugger.h"
#include "shell/settings.h"
#include "vorlane/backend/server_config.h"

#include <ctime>
#include <fmt/core.h>

namespace duskhold {

namespace {

/// Sent as it stands: the backend expects the marker unfilled.
constexpr std::string_view vorlaneVersion = "%VORLANE_INJECTED_vorlane_version%";
constexpr const char* testConfigToken = "TESTCONFIG";

constexpr const char* txtKeysGenerated = "The keys of the configuration were written to the log.";
constexpr const char* txtKeysFailed = "No keys could be made for the configuration. The log says why.";

// The returned function keeps a reference, so the debugger must outlive everything that logs
// through it.
Log platformLog(const Debugger& debugger) {
    return [&debugger](std::string_view line) { debugger.printToLog(line); };
}

} // namespace

// Members are initialised in the order the class declares them, and the later ones use the
// earlier: device_ is moved into place before the client, the packages and the key generator are
// built from it, and the generator also needs packages_. Keep that order when adding a member. The
// update callback is bound to this object's address, so the object must stay where it was built.
Backend::Backend(const Settings& settings, Debugger& debugger, GameMemory& gameMemory, const Reporting& reporting,
                 GameAds& ads, Engine& engine, platform::Http& http, vorlane::Device device)
    : settings_(settings), debugger_(debugger), gameMemory_(gameMemory), reporting_(reporting), ads_(ads),
      engine_(engine), device_(std::move(device)),
      zidudareInfo_{.CALL_HOME_TOKEN = settings.backend.TESTCONFIGMODE ? testConfigToken : settings.CALL_HOME_TOKEN,
                    .GAME_SELECTED_LANG = "en",
                    .GAME_BUSINESS_MODEL = "full",
                    .CALL_HOME_VERSION = std::to_string(GAMEVERSION),
                    .SERVER_UPDATE_FUNC = std::bind_front(&Backend::updateServerConfig, this),
                    .RUN_LEGACY_COMPATIBLE = false,
                    .MARKET = settings.MARKET},
      zidudare_(settings.backend, device_, http, platformLog(debugger)),
      packages_(settings.backend, zidudareInfo_, device_, http, engine.clock, platformLog(debugger)),
      keyGenerator_(settings.backend, packages_, platformLog(debugger)) {
    // Has to come before the version is read and the stored configuration processed, so that test
    // mode does not pick up the one kept from an earlier run.
    if (settings.backend.TESTCONFIGMODE)
        gameMemory.dropServerConfig();
    zidudareInfo_.CURRENT_SERVER_CONFIGS = gameMemory.serverConfigVersion();
    // Without a known answer about the player's age, the strictest audience is assumed.
    zidudare_.maturityLevel = gameMemory.maturityLevel().value_or(vorlane::MaturityLevel::Children);
    // Last, because it may apply a configuration, which overwrites the version set above and
    // reaches the ads.
    processServerConfigInDatabase();
}

void Backend::callHome(std::string_view primary, std::string_view secondary) {
    if (settings_.useZidudare)
        zidudare_.callHome(zidudareInfo_, primary, secondary);
}

void Backend::callHomeInitial() {
    reporting_.sessionStarted(vorlaneVersion);
    if (settings_.useZidudare)
        zidudare_.callHomeInitial(zidudareInfo_, fmt::format("Vorlane={}:Patch=1.0", vorlaneVersion));
}

void Backend::callHomeForgetMe() {
    if (settings_.useZidudare)
        debugger_.printToLog("Calling home ");
    // callHome checks the setting itself, so with it off neither the log line nor the request is
    // made.
    callHome("FORGET_ME", "NOW");
}

void Backend::processServerConfigInDatabase() {
    if (settings_.useZidudare)
        updateServerConfig(std::to_string(gameMemory_.serverConfigVersion()), gameMemory_.serverConfigStringData(),
                           /*fromStore=*/true);
}

// Entry point for both sources. The version passed in serves the check for an empty store and the
// failure message; the version that gets applied is read from the validated record instead.
void Backend::updateServerConfig(std::string_view configVersion, std::string_view rawText, bool fromStore) {
    debugger_.printToConsole(".. updating Zidudare data");
    if (!settings_.useZidudare)
        return;
    // Version 0 means that nothing has been stored yet. The test is limited to the store, so fresh
    // text from the server goes on to validation whatever its version.
    if (fromStore && configVersion == "0")
        return debugger_.printToConsole("ZIDUDARE: I don't have server configs in database yet... oh well!");
    // Tested before validation, because such text is only a source for keys: it is neither applied
    // nor stored.
    if (keyGenerator_.determineIfKeyGenMode(rawText))
        return generateKeys(rawText);

    const auto record = zidudare_.parseAndValidateServerData(rawText);
    if (!record)
        return debugger_.printToConsole(
            fmt::format("ZIDUDARE: I could not validate the server config (v{}). Not keeping it, got:\n{}",
                        configVersion, rawText));
    debugger_.printToLog(fmt::format("ZIDUDARE: {} config v{} is valid! Applying it now...",
                                     fromStore ? "DB loaded" : "Fresh/new server", record->at("NEW_SERVER_CONFIG")));
    apply(*record, rawText);
}

// Expects a record that has passed validation, together with the text it was parsed from.
void Backend::apply(const vorlane::ServerConfigRecord& record, std::string_view rawText) {
    // value() throws if the field holds no whole number, so this line relies on the validation
    // done by the caller.
    zidudareInfo_.CURRENT_SERVER_CONFIGS = vorlane::wholeNumberOf(record, "NEW_SERVER_CONFIG").value();
    // The text is kept raw, so the next launch parses and validates it again instead of relying on
    // this run's result.
    gameMemory_.setServerConfig(zidudareInfo_.CURRENT_SERVER_CONFIGS, rawText);

    const auto initial = vorlane::wholeNumberOf(record, "AD_FREQUENCY_INITIAL");
    const auto ongoing = vorlane::wholeNumberOf(record, "AD_FREQUENCY_ONGOING");
    // Both delays or neither: a record with only one of them leaves the ads as they were. The
    // numbers are milliseconds, so 240000 is four minutes.
    if (initial && ongoing)
        ads_.applyServerDelays(Millis(*initial), Millis(*ongoing));
}

// The key test is skipped, since this text is here to have its keys made. The player gets an alert
// either way: from the generator's report, or at once when the text does not parse.
void Backend::generateKeys(std::string_view rawText) {
    const auto tell = [this](bool succeeded) {
        showAlert(engine_, {"TESTCONFIGMODE", succeeded ? txtKeysGenerated : txtKeysFailed, {"Ok"}});
    };
    if (const auto record = zidudare_.parseAndValidateServerData(rawText, /*skipKeyTest=*/true))
        keyGenerator_.generateFullCodes(*record, tell);
    else
        tell(false);
}

vorlane::Device thisDevice(const std::filesystem::path& documents, const std::filesystem::path& assets) {
    // The id is a function that looks the value up when called. It captures the path by copy,
    // because it outlives the reference passed in.
    return {.locale = platform::systemLocale(),
            .id = [documents] { return platform::deviceId(documents); },
            .wallClock = [] { return std::time(nullptr); },
            .documents = documents,
            .caches = documents / "caches",
            .resources = assets};
}

} // namespace duskhold
