#pragma once

#include "drive/driver.h"
#include "platform/window.h"

namespace duskhold::bench {

/// Every screen, in an order in which each can follow the one before.
inline constexpr std::array everyScreen{"scene_play",       "scene_newcharacter", "scene_intro",    "scene_home",
                                        "scene_rest",       "scene_train",        "scene_supplies", "scene_status",
                                        "scene_exploremap", "scene_explore",      "scene_combat",   "scene_ending",
                                        "scene_splash"};

/// The game's window, on the testbed.
std::unique_ptr<platform::Window> openWindow();

/// The game on the virtual clock, but drawn in a window and with its sounds decoded and mixed. It starts on the title,
/// with a survivor who has found everything, so that every screen is at its fullest.
class ShownGame : public Driver {
public:
    explicit ShownGame(platform::Window& window, const std::filesystem::path& assets = DUSKHOLD_ASSETS,
                       AudioOutput audio = AudioOutput::Loopback);

    /// Makes the survivor as it was at the start, and chooses the n-th place, fight and ending for the screens to come.
    void prepare(std::size_t n);

    /// All that the game does from being asked for a screen until the frame that shows it is handed to the graphics
    /// card: leaving the old screen, building the new, decoding its pictures, setting its texts and making textures.
    void open(const std::string& scene);

    /// Lets the time pass and presents one frame.
    void play(Millis time);

private:
    void draw();

    platform::Window& window_;
    platform::DrawList list_;
};

} // namespace duskhold::bench
