#pragma once

#include "engine/audio.h"
#include "engine/desktop.h"
#include "engine/display/group.h"
#include "engine/display/pictures.h"
#include "engine/metrics.h"
#include "engine/scenes.h"

namespace duskhold {

class Fonts;
class TouchRouter;

struct EngineOptions {
    std::filesystem::path assets;
    Size pixels{screenWidth, screenHeight};
    AudioOutput audio = AudioOutput::Silent;
    Desktop::Opener openAddress; ///< Nothing is opened without one.
};

/// The display tree, the clock, input, scenes and sound, joined up. It has no window: whoever runs it hands it
/// events, steps it, and asks it for a list of what to draw. That is the main loop in the game, and the driver in a
/// test.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    Clock clock;
    Pictures pictures;
    Audio audio;
    Desktop desktop;

    /// The shape of the screen that the current scene was laid out for. After a resize the scene is made anew for
    /// the new shape as soon as it can be; until then it is scaled to fit the window.
    Metrics metrics;

    Fonts& fonts() { return *fonts_; }
    TouchRouter& touches() { return *touches_; }
    Scenes& scenes() { return *scenes_; }

    /// Holds the scenes at the back; whatever else is added lies over them, and stays through their changes.
    Handle<Group> stage() const { return stage_; }

    /// Over the stage, and not shaken with it: for alerts.
    Handle<Group> overlay() const { return overlay_; }
    Handle<Group> root() const { return root_; }

    std::function<void(SystemEvent)> onSystemEvent;

    /// Runs at the start of every frame, without keeping the loop awake: the place to collect what other threads
    /// have finished. They wake the loop with platform::wakeEventLoop().
    std::function<void()> onPoll;

    void handle(const platform::InputEvent& event);

    /// One frame of logic. Nothing happens while suspended.
    void step();

    /// Lets that many frames pass, leaping over those in which nothing is due, and steps at most `maxSteps` of them.
    void advance(std::int64_t frames, std::optional<int> maxSteps = {});

    /// How many frames may pass before the next that has work to do; nothing if only input can bring any.
    std::optional<std::int64_t> idleFrames() const;
    bool suspended() const { return suspended_; }

    /// The clock's time, together with all that has passed while the game was suspended.
    Millis wallTime() const { return clock.now() + timeSuspended_; }

    void draw(platform::DrawList& list) const;

    Size windowSize() const { return pixels_; }
    Transform contentToPixels() const;

    /// Destroys the scenes and empties the stage. The owner of the modules that they refer to calls it first thing
    /// when it is destroyed.
    void clear();

    /// For DisplayObject: keeps a removed object until the current event is over.
    void bury(std::shared_ptr<DisplayObject> object) { graveyard_.push_back(std::move(object)); }

private:
    void handleSystem(SystemEvent event);
    void settle();
    void emptyGraveyard();

    Size pixels_;
    bool suspended_ = false;
    Millis timeSuspended_{};
    std::unique_ptr<Fonts> fonts_;
    std::vector<std::shared_ptr<DisplayObject>> graveyard_;
    std::shared_ptr<Group> root_;
    Handle<Group> stage_;
    Handle<Group> overlay_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<Scenes> scenes_;
};

} // namespace duskhold
