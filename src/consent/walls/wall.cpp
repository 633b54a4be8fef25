/*
 * Assembles a consent wall from back to front: dimmed screen, panel picture, title, notice, then
 * the two choices. Each choice is a plate with a text over it, and both carry the same touch
 * handler, so a press on either counts. What is added later lies in front, which makes the order
 * of the calls in the constructor part of the behaviour.
 */
#include "consent/walls/wall.h"

#include "consent/panel.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/metrics.h"

namespace duskhold {

namespace {

constexpr double choiceY = 280;
constexpr double choiceEdge = Wall::panelSize.width / 2 - 40;
constexpr Size platePadding{14, 8};
constexpr Color teal{0.1, 0.3, 0.34};
constexpr Color rust{0.7, 0.26, 0.12};

/// A plate just larger than the words, so that they read as a button.
Handle<Rect> addPlate(Group& wall, Size words, Color color) {
    const auto plate = wall.add<Rect>(
        Box{0, 0, words.width + 2 * platePadding.width, words.height + 2 * platePadding.height}, color, 12);
    plate->stroke = {1, 1, 1, 0.35};
    plate->strokeWidth = 2;
    return plate;
}

void addChoice(Group& wall, Wall::Choice choice, Align side, Color plateColor) {
    const Point edge = side == Align::Left ? anchor::left : anchor::right;
    const Point where{side == Align::Left ? -choiceEdge : choiceEdge, choiceY};
    TextStyle style{.font = fontmenu, .size = 40, .align = side};
    // Measured while the style has no width, so that the plate fits the words and not the half
    // panel given to the text below.
    const auto plate = addPlate(wall, Text(wall.engine(), choice.label, style).size(), plateColor);
    // Moved outward by the padding, to the left for a negative x and to the right for a positive
    // one, which leaves 14 units on both sides of the words.
    plate->place(edge, where + Point{std::copysign(platePadding.width, where.x), 0});

    // Half the panel is 371.25 units. The left box runs from -331.25 to 40 and the right one from
    // -40 to 331.25, so they share 80 units in the middle.
    style.width = Wall::panelSize.width / 2;
    const auto text = wall.add<Text>(std::move(choice.label), style);
    text->place(edge, where);
    text->onTouch = plate->onTouch = [onPress = std::move(choice.onPress)](const Touch& touch) {
        if (touch.began())
            onPress();
        return true;
    };
}

} // namespace

Wall::Wall(Engine& engine, Content content) : Group(engine) {
    moveTo(screenCenter);
    panel::addDimLayer(*this);
    add<Image>(panel::picture, panelSize);
    add<Text>(std::move(content.title), TextStyle{.font = fontmenu, .size = 60})->y = panelTop + 80;
    add<Text>(std::move(content.shortNotice), TextStyle{.font = fontmenu, .size = 25, .width = 600})->y =
        content.shortNoticeY;

    // Their boxes overlap in the middle. The harmless one lies in front, so that no touch on it can count as consent.
    addChoice(*this, std::move(content.accept), Align::Right, rust);
    addChoice(*this, std::move(content.readMore), Align::Left, teal);
}

} // namespace duskhold
