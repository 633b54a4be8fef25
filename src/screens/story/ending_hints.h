#pragma once

#include <string>

namespace duskhold {

/// What the "Game over" dialog says: how it went, and how it might go better.
std::string endingHints(bool ranOutOfTime);

} // namespace duskhold
