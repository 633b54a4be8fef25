/*
 * Turns a player's gestures into engine events and decides how many frames each one takes.
 * Positions arrive in content units and are converted to pixels just before they are sent. The
 * short gestures hand over their events and then step once; the longer ones are put together from
 * them. press() and waitForScene() read the screen through look(), while render() draws it without
 * stepping the clock.
 */
#include "drive/pilot.h"

#include "base/text.h"
#include "engine/engine.h"
#include "platform/picture_file.h"
#include "platform/window.h"

#include <fmt/core.h>

namespace duskhold {

using Pointer = platform::PointerEvent::Type;

Pilot::Pilot(Engine& engine) : engine_(engine) {}
// Defined here because destroying the unique_ptr needs the whole platform::Window, which the
// header only declares.
Pilot::~Pilot() = default;

// Rounds up to whole frames: two and a half frames' time steps three. The tolerance comes off
// first, so a rounding error just above a whole number does not cost another frame.
void Pilot::wait(Millis time) {
    engine_.advance(static_cast<std::int64_t>(std::ceil((time - Clock::tolerance) / frameTime)));
}

// The condition is tested before the limit. One that already holds takes no frame, and one that
// comes true on the very last step still counts.
bool Pilot::waitUntil(const std::function<bool()>& condition, Millis limit) {
    for (Millis waited{}; !condition(); waited += frameTime) {
        if (waited >= limit)
            return false;
        engine_.step();
    }
    return true;
}

void Pilot::waitForScene(std::string_view name, Millis limit) {
    const Scenes& scenes = engine_.scenes();
    if (!waitUntil([&] { return scenes.currentName() == name && !scenes.changing(); }, limit))
        throw std::runtime_error(
            fmt::format("{} did not come; {} shows:\n{}", name, scenes.currentName(), look().allText()));
}

void Pilot::send(Pointer type, Point position, bool repeated) {
    engine_.handle(platform::PointerEvent{type, engine_.contentToPixels()(position), repeated});
}

void Pilot::down(Point position) {
    send(Pointer::Down, position);
    engine_.step();
}

void Pilot::move(Point position) {
    send(Pointer::Move, position);
    engine_.step();
}

void Pilot::up(Point position) {
    send(Pointer::Up, position);
    engine_.step();
}

// Down and up reach the engine before a single step, so a tap takes one frame where down() and
// then up() take two.
void Pilot::tap(Point position) {
    send(Pointer::Down, position);
    up(position);
}

void Pilot::wheel(Point position, double notches) {
    engine_.handle(platform::WheelEvent{engine_.contentToPixels()(position), {0, notches}});
    engine_.step();
}

void Pilot::type(const std::string& text) {
    for (const std::string_view character : characters(text))
        engine_.handle(KeyEvent{.key = Key::Text, .text = std::string(character)});
    engine_.step();
}

void Pilot::key(Key key) {
    engine_.handle(KeyEvent{.key = key, .down = true});
    engine_.handle(KeyEvent{.key = key, .down = false});
    engine_.step();
}

void Pilot::system(SystemEvent event) {
    engine_.handle(event);
    engine_.step();
}

void Pilot::doubleClick(Point position, Millis interval) {
    tap(position);
    wait(interval);
    send(Pointer::Down, position, /*repeated=*/true);
    up(position);
}

// Takes steps + 2 frames. From x = 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100. With
// no steps the loop is skipped, and nothing is divided by zero.
void Pilot::drag(Point from, Point to, int steps) {
    down(from);
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * (static_cast<double>(step) / steps));
    up(to);
}

void Pilot::press(std::string_view name) {
    const Sight sight = look();
    const Sighting* target = sight.find(name);
    if (!target)
        throw std::runtime_error(fmt::format("nothing named \"{}\" is visible in {}", name, sight.scene));
    // A sighting's box may reach past the screen, so it is cut first: a box from x = -100 to 100
    // is tapped at 50 when the screen begins at 0.
    tap(target->box.intersected(engine_.metrics.actualArea()).center());
}

platform::Bitmap Pilot::render() {
    if (!window_)
        window_ =
            std::make_unique<platform::Window>("Duskhold", engine_.windowSize(), platform::Window::Kind::OffScreen);
    platform::DrawList list;
    engine_.draw(list);
    window_->renderer().draw(list);
    return window_->renderer().readPixels();
}

void Pilot::shot(const std::filesystem::path& file) {
    if (!platform::savePng(render(), file))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace duskhold
