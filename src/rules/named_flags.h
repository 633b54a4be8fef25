#pragma once

// Every flag that the code itself names, and what names it. The data must name each too, or the code waits for
// something that never happens; the validator holds the two together.

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

struct NamedFlag {
    std::string flag;
    std::string_view namedBy;
};

/// In the order of the tables they come from; a flag that several name appears once for each.
std::vector<NamedFlag> flagsNamedByCode();

} // namespace duskhold
