#pragma once

#include "vorlane/market.h"
#include "vorlane/maturity_level.h"

#include <vector>

namespace duskhold::vorlane {

/// The ad networks that must not serve this store and audience, each once.
std::vector<std::string_view> combinedBlockList(std::optional<Market> market, MaturityLevel audience);

} // namespace duskhold::vorlane
