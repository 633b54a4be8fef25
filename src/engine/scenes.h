#pragma once

#include "engine/display/group.h"
#include "engine/metrics.h"

#include <any>
#include <map>

namespace duskhold {

/// One screen of the game. Its constructor creates it, inside the view it is given; its destructor destroys it.
/// Timers started on the view end with the scene, so they may capture `this`.
class Scene {
public:
    /// Will: before the transition. Did: after it.
    enum class Phase { Will, Did };

    virtual ~Scene() = default;

    virtual void show(Phase) {}
    virtual void hide(Phase) {}

    /// Whether the scene may be made anew, this moment, for a window of another shape.
    virtual bool canBeRebuilt() const { return false; }

    /// As a scene that was left shows again on a window of another shape: lays it out again, in place, for the
    /// engine's metrics. False when it cannot, and keeps the shape it had.
    virtual bool reshape() { return false; }

    /// What a scene that is made anew for another shape of window takes over from the one it replaces, which is asked
    /// after it has hidden. The new one gets it before it shows.
    virtual std::any keepForRebuild() const { return {}; }
    virtual void resumeFrom(const std::any& /*kept*/) {}
};

struct Transition {
    enum class Effect {
        Fade,     ///< Through black.
        CrossFade ///< The new scene over the old.
    };

    Effect effect;
    Millis time;
};

/// Knows the scenes by name and changes between them. A scene that is left stays alive, hidden, until
/// removeHidden(); going back to it before that shows it again as it was.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Handle<Group> view)>;

    /// The views are put into `layer`.
    Scenes(Engine& engine, Handle<Group> layer);

    void add(std::string name, Factory factory);

    /// The change starts once the current event, and any transition under way, is over; of several asked for by then,
    /// the last holds. The old scene's hide runs before the new one is created. The current scene is made anew.
    void gotoScene(std::string name, Transition transition);

    /// Destroys every scene but the current one.
    void removeHidden();

    /// The scene on screen or coming in; empty before the first.
    const std::string& currentName() const { return current_; }
    Scene* current() const;

    /// From the moment a change is asked for until its show has run. Touches reach no scene meanwhile.
    bool changing() const { return request_ || inTransition_; }

    /// The group of all views while they are changing, else null.
    const DisplayObject* untouchable() const { return changing() ? layer_.get() : nullptr; }

    /// For the engine, between events: starts a change that was asked for and frees removed scenes. A current scene
    /// that was laid out for another shape of window than the engine's is made anew for it, once no change is under
    /// way and as soon as it can be; until then it keeps its own, scaled to fit.
    void settle();

    /// Destroys every scene, while what they refer to is still there.
    void clear();

private:
    struct Loaded {
        std::unique_ptr<Scene> scene;
        Handle<Group> view;
        Metrics metrics; ///< The shape of the screen that it was laid out for.
    };
    struct Request {
        std::string name;
        Transition transition;
    };

    void begin(const Request& request);
    void finish(const std::string& previous);
    Loaded& load(const std::string& name);
    void unload(const std::string& name);

    Engine& engine_;
    Handle<Group> layer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, Loaded> loaded_;
    std::vector<std::unique_ptr<Scene>> removed_;
    std::string current_;
    std::optional<Request> request_;
    bool inTransition_ = false;
};

} // namespace duskhold
