#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

#include <string_view>

namespace duskhold {

inline constexpr std::string_view myTheme = "theme_7";

/// The look of the widgets. Lengths are in a widget's own units, before its scale.
namespace theme {

inline constexpr double frameSize = 40;
inline constexpr double fontSize = 16;
inline constexpr double disabledAlpha = 0.5;

/// The sheet is shown enlarged, which blurs it; a line drawn round a piece keeps its edge sharp at any size.
inline constexpr Color inkColor{0.05, 0.04, 0.05};
inline constexpr double inkWidth = 1.8;

inline constexpr Color titleColor{0.15, 0.15, 0.15};
inline constexpr Color textColor{0.1, 0.1, 0.1};
inline constexpr Color rowTextColor{0.19, 0.19, 0.19};
/// Burnt ember, from the dusk of the pictures, under white words.
inline constexpr Color selectedRowColor{0.55, 0.21, 0.08, 0.92};

/// A block of neighbouring frames of the widget sheet, which stretches to any size around its border.
struct Piece {
    int firstFrame; ///< From 1, row by row.
    int columns;
    int rows;
    Size border;
    double margin = 0; ///< Round a piece with a plain edge, which is then inked.

    /// Where it lies in the sheet.
    Box frame() const;
};

inline constexpr Piece button{10, 3, 1, {14, 0}};
inline constexpr Piece buttonPressed{22, 3, 1, {14, 0}};
inline constexpr Piece key{19, 1, 1, {10, 10}, 4};
inline constexpr Piece keyPressed{20, 1, 1, {10, 10}, 4};
inline constexpr Piece keyToggled{21, 1, 1, {10, 10}, 4};
inline constexpr Piece textInput{40, 3, 1, {14, 0}, 3};
inline constexpr Piece list{37, 3, 3, {14, 14}, 3};
inline constexpr Piece progressFrame{70, 3, 1, {14, 0}};
inline constexpr Piece progressBar{82, 3, 1, {6, 0}};

/// The asset path of one of the theme's files.
std::string file(std::string_view name);

Handle<NineSlice> addPiece(Group& parent, const Piece& piece, Box box);

/// A frame of the icon sheet, numbered from 1.
Handle<Image> addIcon(Group& parent, int number, Box box);

/// Adds a text in the middle of the box's height, made smaller, or broken into lines, until all of it fits.
Handle<Text> addCaption(Group& parent, const std::string& caption, TextStyle style, Box box);

} // namespace theme
} // namespace duskhold
