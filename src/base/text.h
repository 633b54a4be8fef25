#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

/// The pieces between the separators, empty ones included. An empty separator splits nothing.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Escapes all but letters, digits and "-._~" for use in an address or a form. A blank becomes `blank`.
std::string percentEncode(std::string_view text, std::string_view blank = "%20");

/// A UTF-8 text, cut into its characters. Together they are always the whole text, however malformed.
std::vector<std::string_view> characters(std::string_view text);

/// The Unicode number of one of those.
char32_t codePoint(std::string_view character);

/// Drops the last character of a UTF-8 text, if it has one.
void dropLastCharacter(std::string& text);

} // namespace duskhold
