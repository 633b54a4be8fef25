#pragma once

#include "base/log.h"

#include <string>
#include <vector>

namespace duskhold {

struct GameData;

/// The part of a new session that follows from the data files.
struct SessionLayout {
    std::vector<std::string> locationKeys; ///< In file order.
    std::vector<std::string> flags;        ///< Each once, in the order in which the files first name them.
};

/// A log, if there is one, hears of every mention of a flag.
SessionLayout deriveSessionLayout(const GameData& data, const Log& log = {});

} // namespace duskhold
