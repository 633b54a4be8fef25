/*
 * Cuts, joins and converts text byte by byte, with UTF-8 handled by telling the bytes that begin a
 * character from those that continue one. replaceAll is built on split, and dropLastCharacter on
 * characters.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>

namespace duskhold {
namespace {

// UTF-8 marks each continuation byte with the top bits 10.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The step through unsigned char matters: the C character functions are undefined for a negative
// char.
std::string mapBytes(std::string_view text, int (*map)(int)) {
    std::string result(text);
    for (char& byte : result)
        byte = static_cast<char>(map(static_cast<unsigned char>(byte)));
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\f\v";
    // For blank text the first search gives npos, which is cut down to the size and empties the
    // view. The second search then gives npos too, and adding 1 wraps it to 0.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

// What is put in is not searched again, so `to` may contain `from`. An empty `from` leaves the
// text as it was.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(split(text, from), to));
}

std::string toLower(std::string_view text) {
    return mapBytes(text, [](int byte) { return std::tolower(byte); });
}

std::string toUpper(std::string_view text) {
    return mapBytes(text, [](int byte) { return std::toupper(byte); });
}

std::string percentEncode(std::string_view text, std::string_view blank) {
    constexpr std::string_view marks = "-._~";
    std::string result;
    for (const unsigned char byte : text) {
        // isalnum is asked about ASCII only, so no locale can let part of a longer character
        // through: "é" becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || marks.find(static_cast<char>(byte)) != marks.npos)
            result += static_cast<char>(byte);
        else if (byte == ' ')
            result += blank;
        else
            result += fmt::format("%{:02X}", byte);
    }
    return result;
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    // The search starts one byte on, so each piece has at least one byte and the loop ends even
    // when a stray continuation byte comes first.
    for (auto first = text.begin(); first != text.end(); first = first + result.back().size())
        result.emplace_back(first, std::find_if(first + 1, text.end(), startsCharacter));
    return result;
}

// The character must not be empty. The lead byte's leading ones are masked off, and each further
// byte adds six bits: C3 A9 gives 3, then 3 x 64 + 41 = 233.
char32_t codePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    char32_t code = lead & (0x7F >> std::countl_one(lead));
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

void dropLastCharacter(std::string& text) {
    if (!text.empty())
        text.resize(text.size() - characters(text).back().size());
}

} // namespace duskhold
