#pragma once

#include "base/time.h"
#include "drive/sight.h"
#include "platform/bitmap.h"
#include "platform/input_event.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace duskhold {

namespace platform {
class Window;
}

/// Plays an engine as a player would, through the same events that a window sends, on a clock that moves only when
/// told to. Positions are in content units. What cannot be done throws std::runtime_error.
class Pilot {
public:
    explicit Pilot(Engine& engine);
    ~Pilot();

    void wait(Millis time);

    /// Steps until the condition holds; false when it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);

    /// Waits until the scene is on screen and its transition is over.
    void waitForScene(std::string_view name, Millis limit = 30s);

    // Each of these takes one frame.
    void down(Point position);
    void move(Point position);
    void up(Point position);
    void tap(Point position);
    void wheel(Point position, double notches);
    void type(const std::string& text);
    void key(platform::KeyEvent::Key key);
    void system(platform::SystemEvent event);

    /// Two taps, of which the window marks the second as repeated.
    void doubleClick(Point position, Millis interval = 150ms);

    /// Puts a finger down, moves it in a straight line, one step a frame, and lifts it.
    void drag(Point from, Point to, int steps = 10);

    /// Taps the centre of the frontmost visible text, widget or picture of that name.
    void press(std::string_view name);

    Sight look() const { return lookAt(engine_); }
    bool sees(std::string_view name) const { return look().find(name) != nullptr; }
    bool reads(std::string_view words) const { return look().findText(words) != nullptr; }

    /// Draws the frame, in an off-screen window that is opened for the first picture asked for.
    platform::Bitmap render();
    void shot(const std::filesystem::path& file);

private:
    void send(platform::PointerEvent::Type type, Point position, bool repeated = false);

    Engine& engine_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace duskhold
