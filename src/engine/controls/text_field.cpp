/*
 * Edits one line of text at its end, with the caret fixed there. Key events go to type(), which
 * changes a copy of the text and hands it to setText() to be shown and placed again. The caret's
 * visibility doubles as the record of focus: setFocused() sets it and type() reads it.
 */
#include "engine/controls/text_field.h"

#include "base/text.h"
#include "engine/display/shapes.h"

namespace duskhold {
namespace {

constexpr Color paper{0.93, 0.9, 0.82};
constexpr Color ink{0.1, 0.1, 0.1};
constexpr double fontShareOfHeight = 0.62;
constexpr double caretWidth = 2;

} // namespace

TextField::TextField(Engine& engine, TextFieldOptions options) : Group(engine), options_(std::move(options)) {
    const auto [width, height] = options_.size;
    const Box box{-width / 2, -height / 2, width, height};
    add<Rect>(box, paper, height / 10);

    const auto line = add<Group>();
    line->clip = box;
    label_ = line->add<Text>("", TextStyle{.size = height * fontShareOfHeight, .color = ink});
    label_->anchor = anchor::right;
    // It does not blink: a screen that only waits should present no frames.
    caret_ = line->add<Rect>(Box{0, -0.35 * height, caretWidth, 0.7 * height}, ink);
    // Puts the caret where an empty text of this alignment begins.
    setText("");

    onTouch = [this](const Touch& touch) {
        if (touch.began())
            setFocused(true);
        return true;
    };
    onKey = [this](const KeyEvent& event) { return type(event); };
}

void TextField::setText(std::string text) {
    label_->setText(std::move(text));
    const double limit = options_.size.width / 2 - options_.size.height / 5, length = label_->size().width;
    // Where the right end of the text goes. In a field of 300 by 50 the limit is 150 - 10 = 140. A
    // text 100 long ends at -40, 50 or 140 for left, centre and right; one 400 long and aligned
    // left would end at 260 and is held at 140.
    const double end = options_.align == Align::Left     ? length - limit
                       : options_.align == Align::Center ? length / 2
                                                         : limit;
    label_->x = caret_->x = std::min(end, limit); // A long text runs out on the left, so that its end stays in view.
}

void TextField::setFocused(bool focused) {
    caret_->isVisible = focused;
}

bool TextField::type(const KeyEvent& event) {
    // Answering false leaves the key to others when the field has no focus or the key is coming
    // up.
    if (!caret_->isVisible || !event.down)
        return false;
    std::string typed = text();
    switch (event.key) {
    case Key::Text:
        for (const char byte : event.text)
            if (!options_.numeric || (byte >= '0' && byte <= '9') || byte == '.')
                typed += byte;
        break;
    case Key::Backspace: dropLastCharacter(typed); break;
    case Key::Enter:
        // The text stays in the field and the focus is kept; clearing either is up to onSubmit.
        if (options_.onSubmit)
            options_.onSubmit(typed);
        return true;
    default: return false;
    }
    setText(std::move(typed));
    return true;
}

} // namespace duskhold
