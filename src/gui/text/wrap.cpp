/*
 * Wraps greedily at white space: the paragraph is walked as pairs of gap and word, and a gap
 * becomes a newline when its word would overrun the limit.
 */
#include "gui/text/wrap.h"

#include "base/text.h"

#include <algorithm>

namespace duskhold {

std::string wrap(std::string_view paragraph, double limit) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t gap = 0; gap < paragraph.size();) {
        const auto word = std::min(paragraph.find_first_not_of(whiteSpace, gap), paragraph.size());
        const auto end = std::min(paragraph.find_first_of(whiteSpace, word), paragraph.size());
        const bool overflows = static_cast<double>(end - lineStart) > limit;
        // A break needs both a gap before the word and a word after the gap. "ab cd ef" with limit
        // 5 breaks before "ef", since 8 - 0 exceeds 5, and lineStart becomes 6.
        const bool breaks = overflows && gap < word && word < end;
        if (breaks)
            lineStart = word;
        wrapped.append(breaks ? "\n" : paragraph.substr(gap, word - gap)).append(paragraph.substr(word, end - word));
        gap = end;
    }
    return wrapped;
}

std::vector<std::string> wrapLines(std::string_view text, double limit) {
    std::vector<std::string> lines;
    for (const auto& paragraph : split(text, "\n"))
        std::ranges::move(split(wrap(paragraph, limit), "\n"), std::back_inserter(lines));
    return lines;
}

} // namespace duskhold
