#pragma once

#include "base/time.h"
#include "platform/bitmap.h"
#include "platform/input_event.h"
#include "platform/renderer.h"

#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace duskhold::platform {

/// The game's window: its events and its renderer. F11 is handled here, and fills the screen.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws std::runtime_error, with a line for the player, when there is no display.
    Window(const std::string& title, Size size, Kind kind = Kind::OnScreen);

    Size pixelSize() const;

    /// The picture that the desktop shows for the window, in its title bar and among the open programs.
    void setIcon(const Bitmap& picture);
    Renderer& renderer() { return renderer_; }

    /// Sleeps until something happens or the time is up, and returns all that has happened.
    std::vector<InputEvent> waitForEvents(std::optional<Millis> timeout);

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    static void destroy(SDL_Window* window);

    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translateKey(const SDL_Event& event);
    Point toPixels(int x, int y) const;

    Video video_;
    CHandle<SDL_Window, destroy> window_;
    Renderer renderer_;
};

/// Ends the current wait for events. Safe from any thread, and without a window.
void wakeEventLoop();

/// Hands an address to the desktop's own handler, without a shell.
void openOnDesktop(const std::string& address);

/// The desktop's own message box with one button, for what must be said before there is a window, and waits until it
/// is closed. False when there is no desktop to show it on.
bool showMessageBox(const std::string& title, const std::string& message);

} // namespace duskhold::platform
