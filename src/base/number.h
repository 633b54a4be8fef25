#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duskhold {

/// The shortest decimal form with at most 14 significant digits: "6", "0.3", "-2.5".
std::string numberText(double value);

/// The finite number that the whole text spells, white space around it aside.
std::optional<double> parseNumber(std::string_view text);

/// As parseNumber, for a number that is whole and fits an int.
std::optional<int> parseWholeNumber(std::string_view text);

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

} // namespace duskhold
