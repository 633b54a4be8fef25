/*
 * Plays at random: act() rolls for one entry of a weighted table and performs it through the pilot
 * or straight on the engine. Touches get their point from aim(), which hit-tests what is visible
 * and lets choose() favour some buttons according to the mood. finger_ carries over from one act
 * to the next, so a finger can stay down through other acts. Every draw comes from the one Random,
 * so changing the number or order of draws changes what a seed plays.
 */
#include "drive/random_player.h"

#include "engine/engine.h"

#include <array>

namespace duskhold {
namespace {

/// Buttons that lead on, and once in how many touches they are tried before all else. Without them most of the time
/// would go on the rows of lists.
struct Favourite {
    std::string_view name;
    int whenCurious;
    int whenLeaving;
};

// Tried in this order, each with a roll of its own. If play and explore are both there, a curious
// player's rolls take play one time in three and explore in half of the rest, which is another
// third.
constexpr std::array favourites{
    Favourite{"ButtonPlay", 3, 2},
    Favourite{"ButtonExplore", 2, 100},
    Favourite{"ButtonAction", 10, 100},
    Favourite{"ButtonReturn", 40, 2},
};

bool takesTouches(const Handle<DisplayObject>& object) {
    return object->onTouch || object->onTap;
}

} // namespace

struct RandomPlayer::Action {
    std::string_view name;
    int percent;
    void (RandomPlayer::*perform)();
};

RandomPlayer::RandomPlayer(Engine& engine, Pilot& pilot, Random& random)
    : engine_(engine), pilot_(pilot), random_(random) {}

std::string_view RandomPlayer::act(Mood mood) {
    // The percents must add up to 100. With less, a high roll would walk past the end of the
    // table; with more, the last entries would come up too seldom or not at all.
    static constexpr std::array actions{
        Action{"tap", 32, &RandomPlayer::tap},
        Action{"double click", 8, &RandomPlayer::doubleClick},
        Action{"two taps in a frame", 4, &RandomPlayer::tapTwoThingsInOneFrame},
        Action{"finger down", 6, &RandomPlayer::putFingerDown},
        Action{"finger moved", 3, &RandomPlayer::moveFinger},
        Action{"finger up", 6, &RandomPlayer::liftFinger},
        Action{"drag", 8, &RandomPlayer::drag},
        Action{"wheel", 3, &RandomPlayer::scroll},
        Action{"key", 2, &RandomPlayer::pressKey},
        Action{"typing", 2, &RandomPlayer::type},
        Action{"pause", 10, &RandomPlayer::pause},
        Action{"long pause", 12, &RandomPlayer::linger},
        Action{"suspend", 1, &RandomPlayer::switchAway},
        Action{"resize", 1, &RandomPlayer::resize},
        Action{"draw", 2, &RandomPlayer::draw},
    };
    // Kept for choose() and type(), which act() calls without passing the mood on.
    mood_ = mood;
    auto action = actions.begin();
    // A roll of 42 passes "tap" (42 - 32 = 10) and "double click" (10 - 8 = 2), and stops at "two
    // taps in a frame", since 2 is not above 4.
    for (int roll = random_.between(1, 100); roll > action->percent; ++action)
        roll -= action->percent;
    (this->*action->perform)();
    return action->name;
}

void RandomPlayer::tap() {
    pilot_.tap(aim());
}

void RandomPlayer::doubleClick() {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and a seed must give the same draws everywhere.
    const Point point = aim();
    pilot_.doubleClick(point, Millis(random_.between(0, 250)));
}

// After a stall, the window hands over all that happened meanwhile at once.
void RandomPlayer::tapTwoThingsInOneFrame() {
    using Pointer = platform::PointerEvent;
    // Both points are chosen, left to right, before the first event is sent, so the second is
    // aimed at the screen as it was before the first touch. The events bypass the pilot, whose
    // tap() would step between them.
    for (const Point point : {aim(), aim()})
        for (const auto type : {Pointer::Type::Down, Pointer::Type::Up})
            engine_.handle(Pointer{type, engine_.contentToPixels()(point)});
    engine_.step();
}

void RandomPlayer::putFingerDown() {
    pilot_.down(finger_ = aim());
}

void RandomPlayer::moveFinger() {
    pilot_.move(finger_ = aim());
}

// Lifts at the last point that putFingerDown() or moveFinger() stored, whether or not a finger is
// down. Taps and drags leave finger_ alone.
void RandomPlayer::liftFinger() {
    pilot_.up(finger_);
}

void RandomPlayer::drag() {
    const Point from = aim();
    // Half of the drags end at a newly aimed point, the others within 100 units each way: from
    // (500, 300), somewhere in x 400 to 600 and y 200 to 400.
    const Point to = oneIn(2) ? aim() : from + pointIn({-100, -100, 200, 200});
    pilot_.drag(from, to, random_.between(1, 14));
}

void RandomPlayer::scroll() {
    const Point point = aim();
    // The range leans to negative notches, with an average of -2.
    pilot_.wheel(point, random_.between(-12, 8));
}

void RandomPlayer::pressKey() {
    static constexpr std::array keys{Key::Enter, Key::Backspace, Key::VolumeUp, Key::VolumeDown};
    pilot_.key(random_.pick(keys));
}

void RandomPlayer::type() {
    static constexpr std::array texts{"a", "Zoë", " ", "42", "{}%s\"\\", "名前", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    if (mood_ == Mood::Curious && oneIn(2))
        return pilot_.type(random_.pick(texts));

    // Only a likely age gets past the wall that asks for one.
    for (int presses = 0; presses < 12; ++presses)
        pilot_.key(Key::Backspace);
    pilot_.type("42");
}

void RandomPlayer::pause() {
    pilot_.wait(Millis(random_.between(0, 250)));
}

void RandomPlayer::linger() {
    pilot_.wait(Millis(random_.between(250, 2500)));
}

// A window that is out of sight can still be sent a last touch.
void RandomPlayer::switchAway() {
    pilot_.system(SystemEvent::ApplicationSuspend);
    if (oneIn(3))
        tap();
    pilot_.system(SystemEvent::ApplicationResume);
}

void RandomPlayer::resize() {
    // 1280 by 720 stands twice, so it is picked two times in eight. The last entry is a window
    // without any area.
    static constexpr std::array<Size, 8> sizes{
        {{1280, 720}, {1280, 720}, {2340, 1080}, {1024, 768}, {3840, 1080}, {600, 1000}, {64, 64}, {0, 0}}};
    // No step follows, so the next act may meet the new size before a frame has passed.
    engine_.handle(platform::ResizeEvent{random_.pick(sizes)});
}

// Builds the draw list and drops it, which runs the engine's drawing without opening a window as
// Pilot::render() would.
void RandomPlayer::draw() {
    platform::DrawList list;
    engine_.draw(list);
}

Point RandomPlayer::aim() {
    const Box screen = engine_.metrics.actualArea();
    // One time in ten the list starts empty, which leads straight to the random point at the end.
    Receivers candidates = oneIn(10) ? Receivers{} : visibleObjects(*engine_.root());
    std::erase_if(candidates, std::not_fn(takesTouches));

    while (!candidates.empty()) {
        const Handle<DisplayObject> target = choose(candidates);
        // Each candidate gets one try and is then removed, so the loop ends even when all of them
        // are covered.
        std::erase(candidates, target);
        const Point point = pointIn(target->contentBounds().intersected(screen));
        const Receivers under = receiversAt(*engine_.root(), point);
        const auto front = std::ranges::find_if(under, takesTouches);
        // The target must be the first under the point that takes touches. Otherwise something
        // else, such as a dialog over it, would get the touch.
        if (screen.contains(point) && front != under.end() && *front == target)
            return point;
    }
    // Stray touches may also land up to 20 units outside the screen.
    constexpr double beyond = 20;
    return pointIn({screen.x - beyond, screen.y - beyond, screen.width + 2 * beyond, screen.height + 2 * beyond});
}

Handle<DisplayObject> RandomPlayer::choose(const Receivers& candidates) {
    for (const auto& [name, whenCurious, whenLeaving] : favourites) {
        const auto found = std::ranges::find(candidates, name, [](const auto& object) { return object->name; });
        if (found != candidates.end() && oneIn(mood_ == Mood::Curious ? whenCurious : whenLeaving))
            return *found;
    }
    // Needs at least one candidate, which the loop in aim() ensures. Favourites can be picked here
    // too, so their rolls only add to their chances.
    return random_.pick(candidates);
}

Point RandomPlayer::pointIn(Box box) {
    return {box.x + random_.unit() * box.width, box.y + random_.unit() * box.height};
}

} // namespace duskhold
