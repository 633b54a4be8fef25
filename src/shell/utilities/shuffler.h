#pragma once

#include "base/random.h"

#include <utility>

namespace duskhold {

/// Shuffles a list in place. Unlike std::shuffle, it gives the same order for a seed everywhere.
template <class List>
List& shuffleTable(List& list, Random& random) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[random.between(0, last)]);
    return list;
}

} // namespace duskhold
