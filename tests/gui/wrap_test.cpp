/*
 * Checks line wrapping against a table of texts and limits, counting each character as 1.
 */
#include "gui/text/wrap.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(Wrap, FillsLinesWithWholeWords) {
    struct Case {
        std::string text;
        double limit;
        std::vector<std::string> lines;
    };
    // "dead city" is 9 wide, so a limit of 8.9 splits it. Spaces within a line stay, those at a
    // break go, and a closing newline adds an empty line.
    const Case cases[]{
        {"", 42, {""}},
        {"dead city road", 9, {"dead city", "road"}},
        {"dead city road", 8.9, {"dead", "city", "road"}},
        {"a  b   city", 5, {"a  b", "city"}},
        {"an unbreakable word", 5, {"an", "unbreakable", "word"}},
        {"unbreakable", 5, {"unbreakable"}},
        {"dead city\n\nroad out\n", 8, {"dead", "city", "", "road out", ""}},
    };
    for (const auto& [text, limit, lines] : cases)
        EXPECT_EQ(wrapLines(text, limit), lines) << '"' << text << "\" at " << limit;
}

} // namespace
} // namespace duskhold
