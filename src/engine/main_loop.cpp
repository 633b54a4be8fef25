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

/// Presents the engine's picture, unless the window shows it already.
class Painter {
public:
    explicit Painter(platform::Renderer& renderer) : renderer_(renderer) {}

    /// The window has lost its picture.
    void invalidate() {
        valid_ = false;
        renderer_.invalidate();
    }
    bool lost() const { return !valid_; }

    void paint(const Engine& engine) {
        engine.draw(next_);
        const bool changed = !std::exchange(valid_, true) || next_ != shown_;
        std::swap(shown_, next_);
        next_.batches.clear(); // First, so that the renderer frees the textures that only the old picture used.
        if (changed) {
            renderer_.draw(shown_);
            renderer_.present();
        }
    }

private:
    platform::Renderer& renderer_;
    platform::DrawList shown_, next_;
    bool valid_ = false;
};

} // namespace

void runMainLoop(Engine& engine, platform::Window& window) {
    Painter painter(window.renderer());
    Pacer pacer;
    engine.pictures.prefetchesBackdrops = true;

    engine.handle(SystemEvent::ApplicationStart);
    engine.step();
    for (bool stepped = true;;) {
        // Input between two frames waits for the next: with a picture for each, a wheel would set the frame rate.
        // A window that is merely out of focus is still seen, and gets its picture back when it is uncovered.
        if ((stepped && !engine.suspended()) || painter.lost())
            painter.paint(engine);

        // Whatever woke the loop between two frames, a finished download say, is seen to in the very next.
        const std::optional<std::int64_t> idle = stepped || engine.suspended() ? engine.idleFrames() : 0;
        const auto events = window.waitForEvents(idle ? std::optional(pacer.timeUntilAfter(*idle)) : std::nullopt);

        // Time first, so that a timer started by one of the events counts from now and not from before the sleep.
        const std::int64_t frames = pacer.takeFrames();
        engine.advance(frames, maxStepsPerPicture);
        stepped = frames > 0;

        for (const platform::InputEvent& event : events) {
            engine.handle(event);
            if (std::holds_alternative<platform::ResizeEvent>(event))
                painter.invalidate();
            if (const auto* system = std::get_if<SystemEvent>(&event);
                system && *system == SystemEvent::ApplicationExit)
                return;
        }
    }
}

} // namespace duskhold
