/*
 * Implements Game's helpers for reading assets, reaching the session and saving it.
 */
#include "screens/game.h"

#include "platform/files.h"
#include "rules/rules.h"
#include "shell/storage/save_slots.h"

namespace duskhold {

AssetReader assetReaderOf(const std::filesystem::path& assets) {
    // The path is captured by value, so the reader may outlive the argument.
    return [assets](std::string_view path) { return platform::readFile(assets / path); };
}

AssetReader Game::assetReader() const {
    return assetReaderOf(assets);
}

SessionRecord& Game::session() const {
    return rules.sessionManager.session.value();
}

void Game::saveSession() const {
    saveSlots.save(session());
}

} // namespace duskhold
