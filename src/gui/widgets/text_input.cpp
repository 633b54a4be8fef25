/*
 * Shows one line of text with a caret and edits it through an on-screen keyboard. A press empties
 * the field and opens the keyboard, whose callbacks lead back into type, erase and closeKeyboard.
 * Each change of the text goes through setText, which fits the text to the field again and moves
 * the caret to its end.
 */
#include "gui/widgets/text_input.h"

#include "base/text.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/theme.h"
#include "gui/widgets/input_keyboard.h"

namespace duskhold {
namespace {

constexpr double textMargin = 12;
constexpr Millis blinkTime = 500ms;

} // namespace

TextInput::TextInput(Engine& engine, Gui& gui, TextInputOptions options)
    : Widget(engine, gui, options.name, options.position, options.scale), options_(std::move(options)) {
    theme::addPiece(*this, theme::textInput, {0, 0, options_.width / options_.scale, theme::frameSize});
    text_ = add<Text>("", TextStyle{.size = options_.fontSize, .color = options_.color});
    text_->place(anchor::left, {textMargin, theme::frameSize / 2});
    caret_ = add<Rect>(Box{0, 10, 1.2, 20}, options_.color);
    caret_->isVisible = false;
    setText(options_.text);
    onPress = [this] { openKeyboard(); };
}

void TextInput::openKeyboard() {
    setText("");
    caret_->isVisible = true;
    caret_->every(blinkTime, [this] { caret_->isVisible = !caret_->isVisible; });
    keyboard_ = engine().stage()->add<InputKeyboard>(
        gui(), InputKeyboard::Target{.type = [this](std::string_view characters) { type(characters); },
                                     .erase = [this] { erase(); },
                                     .done = [this] { closeKeyboard(); }});
}

void TextInput::closeKeyboard() {
    keyboard_.remove();
    // Ends the blinking that openKeyboard began, which would otherwise bring the caret back after
    // it is hidden.
    caret_->cancelAll();
    caret_->isVisible = false;
    if (options_.onBlur)
        options_.onBlur(text());
}

void TextInput::type(std::string_view characters) {
    std::string longer = text();
    // With no allowed characters set, nothing that is typed gets through.
    std::ranges::copy_if(characters, std::back_inserter(longer),
                         [this](char character) { return options_.allowedChars.find(character) != std::string::npos; });
    setText(std::move(longer));
}

void TextInput::erase() {
    std::string shorter = text();
    dropLastCharacter(shorter);
    setText(std::move(shorter));
}

void TextInput::setText(std::string text) {
    text_->setText(std::move(text));
    // The squeeze of a longer text must not carry over to a shorter one.
    text_->xScale = 1;
    text_->squeezeTo(options_.width / options_.scale - 2 * textMargin);
    // Comes after the squeeze, since that decides where the text ends.
    caret_->x = text_->bounds().right() + 1;
}

// The keyboard hangs on the stage, not under this field, so it has to be removed separately.
// onBlur is not called on this way out.
void TextInput::retire() {
    keyboard_.remove();
    Widget::retire();
}

} // namespace duskhold
