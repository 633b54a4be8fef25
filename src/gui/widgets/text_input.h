#pragma once

#include "gui/widgets/widget.h"

namespace duskhold {

class InputKeyboard;
class Rect;

struct TextInputOptions {
    std::string name;
    std::string text;
    Point position;
    double width = 400; ///< As drawn, the scale included.
    double scale = GUIScale;
    double fontSize = 16;
    Color color{0.19, 0.19, 0.19};
    std::string allowedChars; ///< Any other character is dropped as it is typed.

    /// With the text, when the keyboard has closed.
    std::function<void(const std::string& text)> onBlur;
};

/// A one-line field. A press empties it and opens the on-screen keyboard, with shift on; the physical keyboard types
/// into it as well. A text too long for the field is squeezed, never cut. It is 40 times its scale high.
class TextInput : public Widget {
public:
    TextInput(Engine& engine, Gui& gui, TextInputOptions options);

    const std::string& text() const { return text_->text(); }

private:
    void openKeyboard();
    void closeKeyboard();
    void type(std::string_view characters);
    void erase();
    void setText(std::string text);
    void retire() override;

    TextInputOptions options_;
    Handle<Text> text_;
    Handle<Rect> caret_;
    Handle<InputKeyboard> keyboard_;
};

} // namespace duskhold
