#include "vorlane/backend/keys.h"

#include "base/text.h"
#include "platform/digest.h"

namespace duskhold::vorlane {

namespace {

constexpr std::size_t digestLength = 32;

/// The digest of the wrapped data read at the recipe's positions; empty, after logging `failure`, when it cannot be.
std::string keyOf(const std::string& data, const KeyRecipe& recipe, std::string_view failure, const Log& log) {
    const std::string digest = platform::md5Hex(recipe.prefix + data + recipe.suffix);
    std::string key;
    for (const int position : recipe.positions)
        if (position >= 1 && position <= std::ssize(digest))
            key += digest[position - 1];
    if (digest.size() != digestLength || key.size() != keyLength) {
        log(failure);
        return {};
    }
    return toUpper(key);
}

} // namespace

bool isValidKeySyntax(std::string_view key) {
    return key.size() == keyLength;
}

std::string generateServerKey(const ServerConfigRecord& record, const KeyRecipe& recipe, const Log& log) {
    constexpr std::string_view failed = "ZIDUDARE: FAIl: Generate CONFIG KEY ";
    const auto version = record.find("NEW_SERVER_CONFIG");
    if (version == record.end() || version->second.empty()) {
        log(failed);
        return {};
    }
    std::string entries;
    for (const auto& [name, value] : record)
        if (name != "NEW_SERVER_CONFIG_KEY")
            entries += value + name;
    if (entries.empty()) {
        log(failed);
        return {};
    }
    return keyOf(entries, recipe, "ZIDUDARE: FAIl: Generate CONFIG KEY h2", log);
}

bool isValidServerKey(const ServerConfigRecord& record, std::string_view key, const KeyRecipe& recipe, const Log& log) {
    return isValidKeySyntax(key) && key == generateServerKey(record, recipe, log);
}

std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe, const Log& log) {
    if (bytes.empty()) {
        log("ZIDUDARE: FAIl: Generate DATA KEY n");
        return {};
    }
    const std::string digest = platform::md5Hex(bytes);
    if (digest.size() != digestLength) {
        log("ZIDUDARE: FAIl: Generate DATA KEY h");
        return {};
    }
    return keyOf(digest, recipe, "ZIDUDARE: FAIl: Generate DATA KEY h2", log);
}

bool isValidDataFileKey(std::string_view keyOfFile, std::string_view key) {
    return isValidKeySyntax(key) && key == keyOfFile;
}

} // namespace duskhold::vorlane
