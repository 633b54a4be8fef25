/*
 * Finds things in a sight of the screen and taps their centers. Every sight comes through glance,
 * which turns the error dialog into a GameFault; look repeats it after a pause until nothing
 * covers the screen. press and answer act on a quick glance and pay for the wheel and a full look
 * only when the target is out of reach. The pointers that the finders return point into the sight
 * searched, so that sight must outlive them.
 */
#include "player/hands/hands.h"

#include "engine/metrics.h"

#include <fmt/core.h>

#include <algorithm>

namespace duskhold::player {
namespace {

constexpr Millis momentsThought = 250ms;
constexpr Millis helpPictureFade = 1s;
constexpr int mostCovers = 10;
constexpr double allTheWayDown = -100;

// Searches from the back of the list, so of several matches the one listed last counts as the one
// in front.
template <class Test>
const Sighting* frontmost(const Sight& sight, Sighting::Kind kind, Test test) {
    const auto found = std::find_if(sight.things.rbegin(), sight.things.rend(),
                                    [&](const Sighting& thing) { return thing.kind == kind && test(thing.label); });
    return found == sight.things.rend() ? nullptr : &*found;
}

bool showsHelp(const Sight& sight) {
    return frontmost(sight, Sighting::Kind::Image, [](auto& file) { return file.starts_with("images/image_help_"); });
}

// A widget of that name wins over a text. A match whose center lies below the screen counts as
// missing, which is what makes press turn the wheel.
const Sighting* findInReach(const Sight& sight, std::string_view name) {
    const Sighting* widget = findWidget(sight, name);
    const Sighting* thing = widget ? widget : sight.find(name);
    return thing && thing->box.center().y < screenHeight ? thing : nullptr;
}

} // namespace

GameFault::GameFault(std::string_view what, const Sight& sight)
    : std::runtime_error(fmt::format("{}; {} shows:\n{}", what, sight.scene, sight.allText())) {}

Sight Hands::glance() const {
    Sight sight = pilot.look();
    if (sight.find("Unexpected error"))
        throw GameFault("an error dialog", sight);
    return sight;
}

Sight Hands::look() {
    for (int covers = 0; covers < mostCovers; ++covers) {
        pilot.wait(momentsThought);
        Sight sight = glance();
        if (const Sighting* radio = sight.find("Put the radio away")) {
            pilot.tap(radio->box.center());
        } else if (showsHelp(sight)) {
            // With the pause at the top of the loop, 1.25 s pass between this tap and the next
            // glance, so a picture still fading is not taken for another cover.
            pilot.wait(helpPictureFade);
            pilot.tap(screenCenter);
            pilot.wait(helpPictureFade);
        } else {
            return sight;
        }
    }
    throw GameFault("a cover that will not go away", glance());
}

void Hands::press(std::string_view name) {
    Sight sight = glance();
    if (!findInReach(sight, name)) {
        pilot.wheel(screenCenter, allTheWayDown);
        sight = look();
    }
    const Sighting* target = findInReach(sight, name);
    if (!target)
        throw GameFault(fmt::format("no \"{}\" to press", name), sight);
    pilot.tap(target->box.center());
}

bool Hands::answer(int button) {
    Sight sight = glance();
    const Sighting* dialog = frontDialog(sight);
    if (!dialog)
        throw GameFault("no dialog to answer", sight);

    // Built before the wheel turns, because replacing the sight leaves the dialog pointer
    // dangling. Button 2 of "TemplateMessage" is "TemplateMessageButton2".
    const std::string name = fmt::format("{}Button{}", dialog->label, button);
    if (dialog->box.bottom() > screenHeight) {
        pilot.wheel(screenCenter, allTheWayDown);
        sight = look();
    }
    const Sighting* target = findWidget(sight, name);
    if (target)
        pilot.tap(target->box.center());
    return target;
}

const Sighting* findWidget(const Sight& sight, std::string_view name) {
    return frontmost(sight, Sighting::Kind::Widget, [name](auto& label) { return label == name; });
}

// Buttons carry their window's name as a prefix, so an "AlertWin" name containing "Button" is
// passed over; otherwise a button could be returned as the window.
const Sighting* frontDialog(const Sight& sight) {
    return frontmost(sight, Sighting::Kind::Widget, [](std::string_view name) {
        return name == "TemplateMessage" || (name.starts_with("AlertWin") && name.find("Button") == name.npos);
    });
}

} // namespace duskhold::player
