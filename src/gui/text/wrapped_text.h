#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

#include <string_view>

namespace duskhold {

/// Adds a long text, broken into lines of `limit` characters, as a group whose origin is its top left corner. The
/// whole block catches touches, so a drag anywhere on it reaches the scroller that holds it.
Handle<Group> wrappedText(Group& parent, std::string_view text, double limit, const TextStyle& style);

} // namespace duskhold
