#pragma once

namespace duskhold {

enum class Font { Scary, Body, BodyBold, Clean, Writing };

// The fonts by what they are used for.
inline constexpr Font fontScary = Font::Scary;
inline constexpr Font fontNumbers = Font::Scary;
inline constexpr Font font = Font::Body;
inline constexpr Font fontAlt1 = Font::BodyBold;
inline constexpr Font fontmenu = Font::BodyBold;
inline constexpr Font fontClean = Font::Clean;
inline constexpr Font fontWriting = Font::Writing;

} // namespace duskhold
