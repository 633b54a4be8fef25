/*
 * Draws an on-screen keyboard with a page of letters and a page of symbols, and types into one
 * registered text at a time. Touching a registered target makes its text the current input, copies
 * it into a buffer and slides the keyboard in. Each key then changes the buffer, and the text is
 * rewritten from it with a cursor at the end. Enter takes the cursor off and slides the keyboard
 * out.
 */
#include "screens/testers/keyboard.h"

#include "base/text.h"
#include "engine/engine.h"

namespace duskhold {

struct Keyboard::KeyRecord {
    enum class Action { Input, Space, Alphas, Symbols, Shift, Backspace, Enter };

    // For Input this is also what gets typed; for the other actions it is only shown.
    std::string label;
    double wp = 10; ///< Percent of the inner width.
    Action action = Action::Input;
    double size = 15;
};

namespace {

using KeyRecord = Keyboard::KeyRecord;
using Action = KeyRecord::Action;
using Row = std::vector<KeyRecord>;

constexpr double padding = 5;
constexpr Box band{0, 0.4 * screenHeight - 3 * padding, screenWidth, 0.4 * screenHeight + 2 * padding};
constexpr double innerWidth = band.width - 2 * padding;
// For a screenHeight of 320 the band is 128 + 10 = 138 high and a key (138 - 10) / 4 - 10 = 22.
constexpr double keyHeight = (band.height - 2 * padding) / 4 - 2 * padding;
// The shift alone would leave the top of the band on the screen, at 0.9 of its height less 15, so
// hiding also takes alpha to 0.
constexpr double hiddenY = screenHeight / 2;
constexpr Millis slideTime = 200ms;
constexpr std::string_view cursor = "_";

constexpr Color backdropColor{0.39, 0.39, 0.39};
constexpr Color keyColor{0.7, 0.7, 0.7};
constexpr Color shiftedColor{0.39, 0.78, 0.39};

/// One key for each character, between the keys given for the ends of the row.
Row row(std::string_view characters, double wp = 10, Row left = {}, const Row& right = {}) {
    // Goes byte by byte, so only ASCII fits in the string. The arrows take several bytes in UTF-8
    // and are passed as whole keys in left or right.
    for (const char character : characters)
        left.push_back({std::string(1, character), wp});
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Row bottomRow(std::string otherPage, Action turn) {
    return {{std::move(otherPage), 24, turn, 12}, {"space", 52, Action::Space, 12}, {"enter", 24, Action::Enter, 12}};
}

// Acts when the touch ends, but answers true for every phase, so the object claims the touch from
// its beginning.
void onRelease(DisplayObject& object, std::function<void()> action) {
    object.onTouch = [action = std::move(action)](const Touch& touch) {
        if (touch.ended())
            action();
        return true;
    };
}

} // namespace

Keyboard::Keyboard(Engine& engine, Log log) : Group(engine), log_(std::move(log)) {
    const Box screen = engine.metrics.actualArea();
    add<Rect>(Box{screen.x, band.y, screen.width, band.height}, backdropColor)->swallowTouches();
    alpha_ = addPage({row("QWERTYUIOP"), row("ASDFGHJKL"),
                      row("ZXCVBNM", 10, {{"↑", 15, Action::Shift}}, {{"←", 15, Action::Backspace}}),
                      bottomRow(".?123", Action::Symbols)});
    symbol_ = addPage({row("1234567890"), row("-/:;()$&@\""), row("#.,?!'", 14, {}, {{"←", 16, Action::Backspace}}),
                       bottomRow("ABC", Action::Alphas)});
    // From here on exactly one page is visible, which the swap in strike relies on.
    symbol_->isVisible = false;
    y = hiddenY;
    alpha = 0;
}

Handle<Group> Keyboard::addPage(const std::vector<Row>& rows) {
    auto page = add<Group>();
    double top = band.y + 2 * padding;
    for (const Row& keys : rows) {
        auto line = page->add<Group>();
        double left = 0;
        for (const KeyRecord& key : keys) {
            // The widths of a full row add up to 100, as in 15 + 7 * 10 + 15. The key is drawn 10
            // narrower than its pitch to leave a gap.
            const double pitch = innerWidth * key.wp / 100;
            addKey(*line, key, {left, 0, pitch - 2 * padding, keyHeight});
            left += pitch;
        }
        // Keys are laid out from 0 and the finished row is then centred, so the nine letters of
        // the second row, 90 percent wide, are indented by themselves.
        line->align(anchor::top, {band.center().x, top});
        top += keyHeight + padding;
    }
    return page;
}

void Keyboard::addKey(Group& page, const KeyRecord& key, Box box) {
    auto cap = page.add<Rect>(box, keyColor, 3);
    page.add<Text>(key.label, TextStyle{fontAlt1, key.size, black})->moveTo(box.center());
    // The key is captured by copy, because the rows are temporaries of the constructor.
    onRelease(*cap, [this, key] { strike(key); });
    if (key.action == Action::Shift)
        shiftKey_ = cap;
}

void Keyboard::registerInput(DisplayObject& target, Handle<Text> text) {
    onRelease(target, [this, text] { edit(text); });
}

void Keyboard::show() {
    // Stops a slide that is still under way, or it would pull against the new one.
    cancelTweens();
    tween({.y = 0, .alpha = 1, .time = slideTime});
}

void Keyboard::hide() {
    cancelTweens();
    tween({.y = hiddenY, .alpha = 0, .time = slideTime});
}

void Keyboard::edit(Handle<Text> text) {
    // Must come first: it takes the cursor off the previous text while that is still the input. If
    // the same field is touched again, it also keeps the cursor from being read into the buffer
    // below.
    write("");
    input_ = std::move(text);
    buffer_ = input_->text();
    write(cursor);
    show();
}

void Keyboard::strike(const KeyRecord& key) {
    switch (key.action) {
    case Action::Alphas:
    case Action::Symbols: std::swap(alpha_->isVisible, symbol_->isVisible); return;
    case Action::Shift:
        // Stays on until the key is struck again; typing a letter does not release it.
        isShifted_ = !isShifted_;
        shiftKey_->fill = isShifted_ ? shiftedColor : keyColor;
        return;
    // Leaves the plain typed text in the field, for whoever reads it next.
    case Action::Enter: hide(); return write("");
    case Action::Backspace: dropLastCharacter(buffer_); break;
    case Action::Space: type(" "); break;
    case Action::Input: type(isShifted_ ? key.label : toLower(key.label)); break;
    }
    write(cursor);
}

void Keyboard::type(const std::string& character) {
    buffer_ += character;
    log_(character);
}

// The cursor is only ever shown, never stored: with "12" in the buffer the field reads "12_" while
// editing and "12" after an empty ending. Before the first edit there is no input and nothing
// happens.
void Keyboard::write(std::string_view ending) {
    if (input_)
        input_->setText(buffer_ + std::string(ending));
}

} // namespace duskhold
