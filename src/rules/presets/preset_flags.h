#pragma once

// The flags that each preset sets: what a survivor who had played that far would have found and done.

#include <string>
#include <vector>

namespace duskhold {

std::vector<std::string> skippedGameFlags();
std::vector<std::string> earlyGameFlags();
std::vector<std::string> midGameFlags();

} // namespace duskhold
