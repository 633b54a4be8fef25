#pragma once

#include "base/geometry.h"

#include <string>
#include <variant>

namespace duskhold::platform {

/// The mouse's left button or a finger. The position is in pixels.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Point position;
    bool repeated = false; ///< The second, or a later, press of a double click.
};

struct WheelEvent {
    Point position;
    Point notches; ///< Positive y is away from the player.
};

/// A key that the game knows by name, or typed text.
struct KeyEvent {
    enum class Key { Text, Enter, Backspace, VolumeUp, VolumeDown };
    Key key;
    bool down = true; ///< False on release. Text is only ever down.
    std::string text;
};

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

/// The window has changed size, or must be painted again.
struct ResizeEvent {
    Size pixels;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, SystemEvent, ResizeEvent>;

} // namespace duskhold::platform
