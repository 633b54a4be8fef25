/*
 * Builds the whole radio in its constructor, with coordinates measured from the panel's centre,
 * and then moves the group to the middle of the screen. It sees to its own end: a touch on the
 * closing line removes the group. The debugger is held by reference until then.
 */
#include "shell/furniture/radio_panel.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "rules/outlets.h"
#include "shell/debugger.h"
#include "shell/furniture/placement.h"

namespace duskhold {
namespace {

constexpr Size panelSize{700, 550};
constexpr double titleWidth = 620;
constexpr Size speakerCloth{600, 320};

} // namespace

RadioPanel::RadioPanel(Engine& engine, const Broadcast& broadcast, const Debugger& debugger) : Group(engine) {
    const Box screen = engine.metrics.actualArea();
    add<Image>(modalBackdropPath, Size{1.3 * screen.width, 1.3 * screen.height})->alpha = 0.7;
    add<Image>(imagePath("image_modal_radio.jpg"), panelSize);
    swallowTouches();

    auto title = add<Text>(broadcast.title, TextStyle{fontmenu, 40});
    title->y = -210;
    title->squeezeTo(titleWidth);

    auto speech = add<Text>(broadcast.text, TextStyle{.font = fontmenu, .size = 25, .width = speakerCloth.width});
    speech->y = -15;
    // Long broadcasts lose one unit of font size at a time from 25 until the wrapped text is at
    // most 320 high; short ones keep 25.
    while (speech->size().height > speakerCloth.height)
        speech->setFontSize(speech->style().size - 1);

    auto close =
        add<Text>("Put the radio away",
                  TextStyle{.font = fontmenu, .size = 40, .width = 0.9 * panelSize.width, .align = Align::Right});
    close->moveTo({-5, 225});
    close->onTouch = [this, &debugger](const Touch&) {
        debugger.print("Radio modal exists, killing it!");
        remove();
        return true;
    };
    displayFloatObject(*this, anchor::center);
}

} // namespace duskhold
