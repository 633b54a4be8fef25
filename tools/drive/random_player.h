#pragma once

#include "base/random.h"
#include "drive/pilot.h"
#include "engine/input/hit_test.h"

namespace duskhold {

/// A player without a plan or any patience: taps, double clicks, holds, drags, scrolls, types, resizes the window and
/// switches away, also in the middle of fades and with a finger still down. Most touches are aimed at something that
/// can be touched, which is what gets it deep into the game. A seed repeats its play exactly.
class RandomPlayer {
public:
    /// Whether it leans towards setting out or towards the back button.
    enum class Mood { Curious, Leaving };

    RandomPlayer(Engine& engine, Pilot& pilot, Random& random);

    /// Does one thing, and returns its name.
    std::string_view act(Mood mood = Mood::Curious);

private:
    struct Action;

    void tap();
    void doubleClick();
    void tapTwoThingsInOneFrame();
    void putFingerDown();
    void moveFinger();
    void liftFinger();
    void drag();
    void scroll();
    void pressKey();
    void type();
    void pause();
    void linger();
    void switchAway();
    void resize();
    void draw();

    /// Usually a point of something that would get the touch.
    Point aim();
    Handle<DisplayObject> choose(const Receivers& candidates);
    Point pointIn(Box box);
    bool oneIn(int count) { return random_.between(1, count) == 1; }

    Engine& engine_;
    Pilot& pilot_;
    Random& random_;
    Mood mood_ = Mood::Curious;
    Point finger_;
};

} // namespace duskhold
