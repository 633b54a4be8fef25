#pragma once

#include "engine/input/hit_test.h"

namespace duskhold {

/// Turns the pointer's presses and moves into touches and taps, and finds the objects that get them.
class TouchRouter {
public:
    /// A touch reports no move until it has come this far: a fight tells shots from swings by counting moves, and a
    /// click must stay a shot however the mouse trembles.
    static constexpr double slop = 8;

    explicit TouchRouter(Engine& engine) : engine_(engine) {}

    void down(Point position, bool repeated);

    /// Only noted: step() reports at most one move a frame.
    void move(Point position);
    void up(Point position);
    void cancel();
    void wheel(Point position, Point notches);

    void step();
    bool movePending() const { return finger_ && finger_->pendingMove; }

    /// Whether the touch under way is the second, or a later, click of a double click.
    bool isRepeatedClick() const { return finger_ && finger_->repeated; }

    void setFocus(Handle<DisplayObject> object);
    const DisplayObject* focus() const;

private:
    struct Finger {
        Point start;
        Point position;
        bool repeated = false;
        bool travelled = false;
        bool pendingMove = false;
        std::optional<Handle<DisplayObject>> focus;
        std::optional<Handle<DisplayObject>> taker; ///< What handled the touch's start.
        Receivers tapReceivers;
    };

    Receivers receivers(Point position) const;
    bool reachable(const Handle<DisplayObject>& object) const;
    Touch touch(Touch::Phase phase) const;
    void follow(Touch::Phase phase);

    Engine& engine_;
    std::optional<Finger> finger_;
};

} // namespace duskhold
