#include "engine/main_loop.h"

#include "engine/engine.h"
#include "platform/window.h"

namespace duskhold {
namespace {

using RealTime = std::chrono::steady_clock;

/// On a machine that cannot keep up the game slows down; it never jumps further than this between two pictures.
constexpr int maxStepsPerPicture = 6;

/// Keeps game time in step with real time.
class Pacer {
public:
    /// The whole frames that have passed since the last call.
    std::int64_t takeFrames() {
        const auto now = RealTime::now();
        owed_ += now - std::exchange(last_, now);
        const auto frames = static_cast<std::int64_t>(owed_ / frameTime);
        owed_ -= frameTime * static_cast<double>(frames);
        return frames;
    }

    /// How long until `idleFrames` have passed and one more is due.
    Millis timeUntilAfter(std::int64_t idleFrames) const {
        const Millis wait = frameTime * static_cast<double>(idleFrames + 1) - owed_ - (RealTime::now() - last_);
        return std::max(wait, Millis{0});
    }

private:
    RealTime::time_point last_ = RealTime::now();
    Millis owed_{};
};

} // namespace

void runMainLoop(Engine& engine, platform::Window& window) {
    platform::DrawList shown, next;
    bool mustRepaint = true;
    Pacer pacer;

    engine.handle(SystemEvent::ApplicationStart);
    engine.step();
    for (bool stepped = true;;) {
        if (!engine.suspended()) {
            engine.draw(next);
            if (std::exchange(mustRepaint, false) || next != shown) {
                window.renderer().draw(next);
                window.renderer().present();
            }
            std::swap(shown, next);
            next.batches.clear(); // Lets go of the textures that only the old picture used.
        }

        // Whatever woke the loop between two frames, a finished download say, is seen to in the very next.
        const std::optional<std::int64_t> idle = stepped || engine.suspended() ? engine.idleFrames() : 0;
        const auto events = window.waitForEvents(idle ? std::optional(pacer.timeUntilAfter(*idle)) : std::nullopt);

        const std::int64_t frames = pacer.takeFrames();
        engine.advance(frames, maxStepsPerPicture);
        stepped = frames > 0;

        for (const platform::InputEvent& event : events) {
            engine.handle(event);
            mustRepaint |= std::holds_alternative<platform::ResizeEvent>(event);
            if (const auto* system = std::get_if<SystemEvent>(&event);
                system && *system == SystemEvent::ApplicationExit)
                return;
        }
    }
}

} // namespace duskhold
