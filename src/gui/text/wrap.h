#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

/// Breaks one paragraph into lines of at most `limit` bytes. The white space at a break is dropped, and a word longer
/// than the limit stands unbroken on a line of its own.
std::string wrap(std::string_view paragraph, double limit = 72);

/// The lines of a text whose paragraphs are each wrapped.
std::vector<std::string> wrapLines(std::string_view text, double limit);

} // namespace duskhold
