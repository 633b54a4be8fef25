#include "consent/walls/wall.h"

#include "consent/panel.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/metrics.h"

namespace duskhold {

namespace {

constexpr double choiceY = 280;
constexpr double choiceEdge = Wall::panelSize.width / 2 - 40;

void addChoice(Group& wall, Wall::Choice choice, Align side) {
    const auto text =
        wall.add<Text>(std::move(choice.label),
                       TextStyle{.font = fontmenu, .size = 40, .width = Wall::panelSize.width / 2, .align = side});
    if (side == Align::Left)
        text->place(anchor::left, {-choiceEdge, choiceY});
    else
        text->place(anchor::right, {choiceEdge, choiceY});
    text->onTouch = [onPress = std::move(choice.onPress)](const Touch& touch) {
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
    addChoice(*this, std::move(content.readMore), Align::Left);
    addChoice(*this, std::move(content.accept), Align::Right);
}

} // namespace duskhold
