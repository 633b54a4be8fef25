#pragma once

#include "drive/pilot.h"

#include <stdexcept>

namespace duskhold::player {

/// The game has shown its error dialog, has lost progress, or has left the player with no way on.
class GameFault : public std::runtime_error {
public:
    GameFault(std::string_view what, const Sight& sight);
};

/// What every screen takes: looking at it, putting away what covers it, and pressing things that may first have to be
/// scrolled into view. Only touches and the wheel reach the game.
class Hands {
public:
    explicit Hands(Pilot& thePilot) : pilot(thePilot) {}

    /// Looks at once. Throws a GameFault at the error dialog.
    Sight glance() const;

    /// Looks after a moment's thought, once any help pictures and the radio have been put away.
    Sight look();

    /// Taps the widget of that name, or else the text. What is below the screen is brought up with the wheel.
    void press(std::string_view name);

    /// Presses a button of the dialog in front, counted from 1. Returns false when it has no such button.
    bool answer(int button);

    Pilot& pilot;
};

/// Unlike `Sight::find`, never the label that repeats the widget's name.
const Sighting* findWidget(const Sight& sight, std::string_view name);

/// The window of the dialog in front; null when none is open.
const Sighting* frontDialog(const Sight& sight);

} // namespace duskhold::player
