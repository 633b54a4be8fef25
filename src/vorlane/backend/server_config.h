#pragma once

// The text form of a server configuration, "KEY=VALUE:KEY=VALUE", and the rules a configuration must pass.

#include "vorlane/backend/keys.h"

#include <cstdint>
#include <optional>

namespace duskhold::vorlane {

/// Never fails: what is not an entry adds nothing, and the last value given for a name wins.
ServerConfigRecord splitServerString(std::string_view text);

/// The value of an entry. No entry is empty, so an empty text means that there is none.
std::string valueOf(const ServerConfigRecord& record, std::string_view name);

/// An entry that is an optional "-", digits and nothing else.
std::optional<std::int64_t> wholeNumberOf(const ServerConfigRecord& record, std::string_view name);

/// Letters and digits only, which makes an id safe in a path and in an address.
bool isPackageId(std::string_view text);

/// Why the configuration is refused: the first rule it breaks. Nothing when it passes them all.
/// `log` is told why the key could not be worked out, when it cannot.
std::optional<std::string> findFault(const ServerConfigRecord& record, const KeyRecipe& serverKey, bool skipKeyTest,
                                     const Log& log);

} // namespace duskhold::vorlane
