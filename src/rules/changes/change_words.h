#pragma once

#include "rules/session/skills.h"

namespace duskhold {

/// The skill whose cap a word such as "maxMelee" changes.
std::optional<Skill> skillCappedBy(std::string_view word);

/// Whether a change item adds its amount to a number of the session.
bool isQuantityWord(std::string_view item);

/// Whether a change item adds no flag to a new session.
bool isChangeWord(std::string_view item);

} // namespace duskhold
