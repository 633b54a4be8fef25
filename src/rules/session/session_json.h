#pragma once

// The form of a session in its save file.

#include "rules/session.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace duskhold {

nlohmann::json encodeSession(const SessionRecord& session);

/// Nothing for JSON of the wrong shape: not an object, no survivor, a slot other than 1 to 3, or a field of the wrong
/// type. A field that is absent keeps the value of a new survivor.
std::optional<SessionRecord> decodeSession(const nlohmann::json& stored);

/// "kelvo_game2.json" for slot 2.
std::string slotFileName(int slot);

} // namespace duskhold
