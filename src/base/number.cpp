/*
 * Turns numbers into text and back; parseWholeNumber narrows what parseNumber accepts.
 */
#include "base/number.h"

#include "base/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace duskhold {

std::string numberText(double value) {
    return value == 0 ? "0" : fmt::format("{:.14g}", value); // never "-0"
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(std::string_view text) {
    const auto value = parseNumber(text);
    // Checked before the cast, which is undefined for a value beyond int's range. "1e3" passes as
    // 1000, "2.5" does not.
    if (!value || *value != std::floor(*value) || std::abs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace duskhold
