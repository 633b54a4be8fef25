#pragma once

namespace duskhold {

class Engine;
namespace platform {
class Window;
}

/// Runs the engine in a window, in real time, until the window is closed. It presents a frame only when the picture
/// has changed, and sleeps until the next timer or input.
void runMainLoop(Engine& engine, platform::Window& window);

} // namespace duskhold
