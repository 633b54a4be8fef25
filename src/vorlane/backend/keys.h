#pragma once

// The six-character keys by which the backend proves that a configuration or a package comes from it.

#include "base/log.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace duskhold::vorlane {

/// A server configuration: its values by name.
using ServerConfigRecord = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t keyLength = 6;

/// What game and backend must agree on to arrive at the same key.
struct KeyRecipe {
    /// Put around the data before it is digested.
    std::string prefix;
    std::string suffix;

    /// Which of the digest's 32 characters make the key, counted from 1.
    std::array<int, keyLength> positions{};
};

bool isValidKeySyntax(std::string_view key);

// A key that cannot be worked out is empty, and so equal to no key; `log` is told at which step it failed.

/// Covers every entry but the key's own. Empty for a record without a version.
std::string generateServerKey(const ServerConfigRecord& record, const KeyRecipe& recipe, const Log& log);
bool isValidServerKey(const ServerConfigRecord& record, std::string_view key, const KeyRecipe& recipe, const Log& log);

/// Covers every byte of a package's file. Empty for an empty file.
std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe, const Log& log);

/// Takes the key worked out from the file, since that is done off the event thread.
bool isValidDataFileKey(std::string_view keyOfFile, std::string_view key);

} // namespace duskhold::vorlane
