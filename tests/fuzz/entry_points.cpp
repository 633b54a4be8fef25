// What libFuzzer calls.

#include "base/random.h"
#include "fuzz/fuzz.h"

#include <algorithm>
#include <array>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::array absurdNumbers{"0",         "-1",         "0.5",         "1e-300",
                                   "1000000",   "2147483647", "-2147483647", "4294967296",
                                   "1.797e308", "-1.797e308", "1e19",        "9223372036854775807"};

/// False when no number stands at or after the place that chance picks.
bool replaceANumber(std::string& text, duskhold::Random& random) {
    const std::size_t start = text.find_first_of("-0123456789", random.between(0, static_cast<int>(text.size())));
    if (start == text.npos)
        return false;
    text.replace(start, text.find_first_not_of("-0123456789.e", start) - start, random.pick(absurdNumbers));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    duskhold::fuzz({data, size});
    return 0;
}

// Most changes of single bytes end at the parser. A change of a whole number gets past it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    duskhold::Random random(seed);
    std::string text(data, data + size);
    if (random.between(1, 2) == 1 || !replaceANumber(text, random) || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
