/*
 * Calls the number, text and random helpers directly with values at the edges of what they take.
 */
#include "base/number.h"
#include "base/random.h"
#include "base/text.h"

#include <gmock/gmock.h>

#include <map>

namespace duskhold {
namespace {

using testing::ElementsAre;

TEST(Number, IsWrittenInItsShortestForm) {
    // 3 * 0.1 is 0.30000000000000004 as a double and is still written as 0.3, and negative zero
    // loses its sign.
    const std::pair<double, const char*> cases[] = {{6, "6"}, {3 * 0.1, "0.3"}, {-2.5, "-2.5"}, {-0.0, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(Number, ParsesOnlyWhenTheWholeTextIsAFiniteNumber) {
    EXPECT_EQ(parseNumber(" +1.5\n"), 1.5);
    EXPECT_EQ(parseWholeNumber("-3"), -3);
    for (const char* text : {"", "abc", "3x", "+-1", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseNumber(text)) << text;
    // 1e12 is finite and whole, but is refused here all the same.
    for (const char* text : {"1.5", "1e12"})
        EXPECT_FALSE(parseWholeNumber(text)) << text;
}

TEST(Number, RoundsHalvesUpward) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST(Text, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
}

TEST(Text, CharactersOfSeveralBytesStayWhole) {
    std::string name = "Zoë";
    EXPECT_EQ(characters(name).size(), 3u);
    // A stray continuation byte and a lead byte cut off at the end each count as one character.
    EXPECT_THAT(characters("\x80\u2190a\xE2"), testing::ElementsAre("\x80", "\u2190", "a", "\xE2"));
    EXPECT_EQ(codePoint("\u2190"), U'\u2190');
    EXPECT_EQ(percentEncode(name + " &", "+"), "Zo%C3%AB+%26");
    dropLastCharacter(name);
    EXPECT_EQ(name, "Zo");
}

TEST(Random, CoversBothEndsOfItsRangeEvenly) {
    Random random(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw)
        ++counts[random.between(-1, 1)];
    ASSERT_EQ(counts.size(), 3u);
    // Three values over 3000 draws give about 1000 apiece; the fixed seed makes the counts
    // repeatable.
    for (const int value : {-1, 0, 1})
        EXPECT_NEAR(counts[value], 1000, 100);
}

} // namespace
} // namespace duskhold
