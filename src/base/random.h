#pragma once

#include <cstdint>
#include <iterator>

namespace duskhold {

/// The game's one source of chance. A seed gives the same draws with every compiler and library, which the
/// standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);

    /// A real number from 0 up to, but not including, 1.
    double unit();

    /// One element of a range that is not empty.
    template <class Range>
    decltype(auto) pick(Range& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace duskhold
