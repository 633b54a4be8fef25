#include "vorlane/backend/keys.h"

#include "base/text.h"
#include "platform/digest.h"

namespace duskhold::vorlane {

namespace {

std::string keyOf(const std::string& data, const KeyRecipe& recipe) {
    if (data.empty())
        return {};
    const std::string digest = platform::md5Hex(recipe.prefix + data + recipe.suffix);
    std::string key;
    for (const int position : recipe.positions) {
        if (position < 1 || position > std::ssize(digest))
            return {};
        key += digest[position - 1];
    }
    return toUpper(key);
}

} // namespace

bool isValidKeySyntax(std::string_view key) {
    return key.size() == keyLength;
}

std::string generateServerKey(const ServerConfigRecord& record, const KeyRecipe& recipe) {
    if (!record.contains("NEW_SERVER_CONFIG"))
        return {};
    std::string entries;
    for (const auto& [name, value] : record)
        if (name != "NEW_SERVER_CONFIG_KEY")
            entries += value + name;
    return keyOf(entries, recipe);
}

bool isValidServerKey(const ServerConfigRecord& record, std::string_view key, const KeyRecipe& recipe) {
    return isValidKeySyntax(key) && key == generateServerKey(record, recipe);
}

std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe) {
    return keyOf(platform::md5Hex(bytes), recipe);
}

bool isValidDataFileKey(std::string_view keyOfFile, std::string_view key) {
    return isValidKeySyntax(key) && key == keyOfFile;
}

} // namespace duskhold::vorlane
