#include "gui/widgets/button.h"

#include "gui/theme.h"

namespace duskhold {
namespace {

constexpr double tornEnd = 11;
constexpr double captionHeight = 29;
constexpr double captionMiddle = 19.5;

} // namespace

Button::Button(Engine& engine, Gui& gui, ButtonOptions options)
    : Widget(engine, gui, std::move(options.name), options.position, options.scale) {
    onRelease = std::move(options.onRelease);
    const double width = options.width / options.scale;
    tape_ = theme::addPiece(*this, theme::button, {0, 0, width, theme::frameSize});
    caption_ = theme::addCaption(*this, options.caption,
                                 {.font = fontAlt1, .size = theme::fontSize, .color = black, .align = options.align},
                                 {tornEnd, captionMiddle - captionHeight / 2, width - 2 * tornEnd, captionHeight});
}

void Button::showPressed(bool pressed) {
    tape_->frame = (pressed ? theme::buttonPressed : theme::button).frame();
    caption_->y = captionMiddle + (pressed ? 1 : 0);
}

} // namespace duskhold
