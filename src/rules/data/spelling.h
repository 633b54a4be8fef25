#pragma once

// A word of the data files and what it stands for, in tables that the loader reads each word through once.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace duskhold {

template <class Word>
struct Spelling {
    std::string_view text;
    Word word;
};

template <class Word, std::size_t n>
constexpr std::optional<Word> wordSpelt(const Spelling<Word> (&table)[n], std::string_view text) {
    const auto found = std::ranges::find(table, text, &Spelling<Word>::text);
    return found == std::end(table) ? std::nullopt : std::optional(found->word);
}

/// "None, Bicycle or Motorcycle", for a message.
template <class Word, std::size_t n>
std::string spellingsOf(const Spelling<Word> (&table)[n]) {
    std::string list;
    for (std::size_t at = 0; at < n; ++at)
        list.append(at == 0 ? "" : at + 1 == n ? " or " : ", ").append(table[at].text);
    return list;
}

} // namespace duskhold
