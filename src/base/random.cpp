#include "base/random.h"

namespace duskhold {

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // With 64 bits drawn for a range of at most 32, the bias of the remainder is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

// SplitMix64: neighbouring seeds give unrelated streams, so tests can simply count theirs up.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace duskhold
