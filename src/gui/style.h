#pragma once

// The sizes and colours that every screen shares.

#include "engine/display/text.h"

#include <string>
#include <string_view>

namespace duskhold {

inline constexpr double fontMultiplier = 0.92;
inline constexpr double fontSizeTitle = 300 * fontMultiplier;
inline constexpr double fontSizeHeading1 = 72 * fontMultiplier;
inline constexpr double fontSizeHeading2 = 63 * fontMultiplier;
inline constexpr double fontSizeHeading3 = 54 * fontMultiplier;
inline constexpr double fontSizeBodyBold = 45 * fontMultiplier;
inline constexpr double fontSizeBody = 40.5 * fontMultiplier;
inline constexpr double fontSizeBodySmall = 36 * fontMultiplier;
inline constexpr double fontSizeBodyExtraSmall = 31 * fontMultiplier;
inline constexpr double fontSizeBodyExtraSmall2 = 25 * fontMultiplier;

inline constexpr Color fontSecondaryColor{0.95, 0.95, 0.95};
inline constexpr Color fontBloodRed{0.8, 0.05, 0.05};

/// Content units to each unit of a widget.
inline constexpr double GUIScale = 2;
inline constexpr double globalShadowOffset = 2;

/// The style of a text that stands on a picture: drawn over a black copy of itself.
constexpr TextStyle shadowed(Font face, double size, Color color = white) {
    return {.font = face, .size = size, .color = color, .shadow = globalShadowOffset};
}

inline constexpr std::string_view imageFolder = "images/";

/// The asset path of a file in the image folder.
inline std::string imagePath(std::string_view file) {
    return std::string(imageFolder).append(file);
}

/// The picture that dims the screen behind a wall or panel.
inline constexpr const char* modalBackdropPath = "vorlane/vorlane.optinwall.modal.jpg";

} // namespace duskhold
