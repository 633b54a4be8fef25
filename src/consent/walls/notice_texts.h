#pragma once

// These are promises to the player. Whoever changes what the game stores or sends must change them too.

#include <string>
#include <string_view>

namespace duskhold {

std::string privacyNotice(std::string_view supportMailAddress);
std::string ageExplanation();

} // namespace duskhold
