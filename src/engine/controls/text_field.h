#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace duskhold {

class Rect;

struct TextFieldOptions {
    Size size;
    Align align = Align::Left;
    bool numeric = false; ///< Takes only digits and the decimal point.
    std::function<void(const std::string& text)> onSubmit;
};

/// One line that the physical keyboard types into. Its origin is its centre. It starts with the keyboard focus, and
/// takes it back when touched.
class TextField : public Group {
public:
    TextField(Engine& engine, TextFieldOptions options);

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);
    void setFocused(bool focused);

private:
    bool type(const KeyEvent& event);

    TextFieldOptions options_;
    Handle<Text> label_;
    Handle<Rect> caret_;
};

} // namespace duskhold
