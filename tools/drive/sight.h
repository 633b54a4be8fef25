#pragma once

#include "base/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

class Engine;

/// Something a player could see.
struct Sighting {
    enum class Kind { Text, Image, Widget };

    Kind kind;
    std::string label; ///< The text, the picture's file, or the widget's name.
    Box box;           ///< In content units.
    double alpha;
};

/// What is on the screen at one moment, from back to front.
struct Sight {
    std::string scene;
    std::vector<Sighting> things;

    /// The frontmost text, widget or picture of that name; a picture also answers to its bare file name.
    const Sighting* find(std::string_view name) const;

    /// The frontmost text that contains the words.
    const Sighting* findText(std::string_view words) const;

    /// Every text, one to a line: for the message of a failed test.
    std::string allText() const;
};

Sight lookAt(Engine& engine);

} // namespace duskhold
