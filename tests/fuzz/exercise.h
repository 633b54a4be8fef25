#pragma once

namespace duskhold {

class SmallGame;

/// Puts the running game's survivor and data to every use: each event and option with its fights, each training and
/// improvement, the score and the reports, and then the screens. At the end the survivor must save and load again.
void exercise(SmallGame& small);

} // namespace duskhold
