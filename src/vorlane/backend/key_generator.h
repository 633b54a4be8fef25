#pragma once

#include "base/log.h"
#include "vorlane/backend/backend_settings.h"

namespace duskhold::vorlane {

class ContentPackages;

/// The developers' way to sign a configuration: they upload it with the developer code in place of its key, and a game
/// in test-config mode works out the real keys and writes them to the log.
class KeyGenerator {
public:
    using Done = std::function<void(bool succeeded)>;

    KeyGenerator(const BackendSettings& settings, ContentPackages& packages, Log log)
        : settings_(settings), packages_(packages), log_(std::move(log)) {}

    bool determineIfKeyGenMode(std::string_view configText) const;

    /// The data keys come first, news list before carousel, since the server key covers them.
    void generateFullCodes(ServerConfigRecord record, Done done) { keyPackage(0, std::move(record), std::move(done)); }

private:
    void keyPackage(std::size_t index, ServerConfigRecord record, Done done);

    const BackendSettings& settings_;
    ContentPackages& packages_;
    Log log_;
};

} // namespace duskhold::vorlane
