/*
 * Works out and logs the keys for a developer's configuration. keyPackage handles one package
 * entry at a time, and each download's callback starts the next step with a record that has gained
 * that package's key. The server key comes last, so that it is computed over the completed record.
 * One failed download ends the run with done(false).
 */
#include "vorlane/backend/key_generator.h"

#include "vorlane/backend/content_packages.h"
#include "vorlane/backend/server_config.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

constexpr std::array packageEntries{"NEWSLIST_ID", "CAROUSEL_ID"};

} // namespace

bool KeyGenerator::determineIfKeyGenMode(std::string_view configText) const {
    return settings_.TESTCONFIGMODE &&
           valueOf(splitServerString(configText), "NEW_SERVER_CONFIG_KEY") == settings_.developerCode;
}

void KeyGenerator::keyPackage(std::size_t index, ServerConfigRecord record, Done done) {
    if (index == packageEntries.size()) {
        log_("ZIDUDARE: NEW_SERVER_CONFIG_KEY=" + generateServerKey(record, settings_.serverKey, log_));
        return done(true);
    }
    const std::string id = valueOf(record, packageEntries[index]);
    // An entry without an id is passed over and gains no key.
    if (id.empty())
        return keyPackage(index + 1, std::move(record), std::move(done));

    // Being mutable lets the callback add to its own copy of the record, which it then passes on.
    // "NEWSLIST_ID" gains "NEWSLIST_ID_KEY".
    const auto noteKey = [=, this](const std::string& dataKey) mutable {
        const std::string keyEntry = fmt::format("{}_KEY", packageEntries[index]);
        record[keyEntry] = dataKey;
        log_(fmt::format("ZIDUDARE: {}={}", keyEntry, dataKey));
        // The package was fetched only for its key, so its files are not kept.
        packages_.deleteZipAndContents(id);
        keyPackage(index + 1, record, done);
    };
    packages_.fetchDataKey(id, noteKey, [=, this](std::string_view message, const std::string&) {
        log_(fmt::format("ZIDUDARE: Could not fetch {}: {}", id, message));
        done(false);
    });
}

} // namespace duskhold::vorlane
