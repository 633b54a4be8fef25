/*
 * Builds the keys from a table of rows and turns each strike into a call on the target. Screen
 * keys arrive through strike and physical ones through takePhysicalKey; both drop the shift after
 * typing. setShifted changes the shift state and updates every cap with it, so the constructor
 * calls it once the keys exist.
 */
#include "gui/widgets/input_keyboard.h"

#include "base/text.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/theme.h"
#include "gui/widgets/widget.h"

namespace duskhold {
namespace {

// Keys are recognised by these names, so each must match its spelling in the layout; otherwise the
// name itself would be typed.
constexpr std::string_view shiftKey = "Shift", eraseKey = "Delete", spaceKey = "Space", okKey = "OK";

constexpr std::array<std::string_view, 5> layout{
    "1 2 3 4 5 6 7 8 9 0", "q w e r t y u i o p", "a s d f g h j k l '", "Shift z x c v b n m Delete", "- . Space OK",
};
// Every row adds up to this many letter widths: the shift row is 1.5 + 7 + 1.5, the last one 1 + 1
// + 6 + 2.
constexpr double keysAcross = 10;
constexpr double keyScale = 1.5;
constexpr double keyFontSize = 22;
constexpr Color panelColor{0.05, 0.08, 0.1, 0.94};

/// In letter keys.
double widthOf(std::string_view key) {
    return key == spaceKey ? 6 : key == okKey ? 2 : key.size() > 1 ? 1.5 : 1;
}

} // namespace

class InputKeyboard::KeyCap : public Widget {
public:
    // The base class is initialised first, so the name is made before key is moved from.
    KeyCap(Engine& engine, Gui& gui, std::string key, Box box)
        : Widget(engine, gui, "Key " + key, box.topLeft(), keyScale), key_(std::move(key)) {
        const Box face{0, 0, box.width / keyScale, box.height / keyScale};
        face_ = theme::addPiece(*this, theme::key, face);
        label_ = add<Text>(key_, TextStyle{.size = keyFontSize, .color = black});
        label_->moveTo(face.center());
    }

    void showShift(bool shifted) {
        // The OK key counts as toggled at all times, which gives it the same frame as an active
        // shift.
        toggled_ = key_ == okKey || (key_ == shiftKey && shifted);
        if (key_.size() == 1)
            label_->setText(shifted ? toUpper(key_) : key_);
        showPressed(false);
    }

private:
    void showPressed(bool pressed) override {
        face_->frame = (pressed ? theme::keyPressed : toggled_ ? theme::keyToggled : theme::key).frame();
    }

    void playReleaseSound() override {
        const auto& sounds = gui().keySounds;
        engine().audio.play(key_ == okKey ? sounds.release : key_ == shiftKey ? sounds.toggle : sounds.type);
    }

    std::string key_;
    bool toggled_ = false;
    Handle<NineSlice> face_;
    Handle<Text> label_;
};

InputKeyboard::InputKeyboard(Engine& engine, Gui& gui, Target target)
    : Group(engine), gui_(gui), target_(std::move(target)) {
    name = "Keyboard";
    onKey = [this](const KeyEvent& event) { return takePhysicalKey(event); };

    const Box screen = engine.metrics.actualArea();
    // Added before the panel so that it lies beneath it, and covers the whole screen to catch the
    // taps above the keys.
    auto above = add<Rect>(screen, transparent);
    above->swallowTouches();
    above->onTouch = [this](const Touch& touch) {
        if (touch.ended())
            target_.done();
        return true;
    };

    const Box lowerHalf{screen.x, screen.center().y, screen.width, screen.height / 2};
    auto panel = add<Group>();
    panel->swallowTouches();
    panel->add<Rect>(lowerHalf, panelColor);
    constexpr double sideMargin = 90, margin = 8;
    addKeys(*panel, {sideMargin, lowerHalf.y + margin, screenWidth - 2 * sideMargin, lowerHalf.height - 2 * margin});
    // shifted_ is already true, but the caps were made with their plain labels and frames; this
    // call brings them into line.
    setShifted(true);

    panel->y = lowerHalf.height;
    panel->tween({.y = 0, .time = 150ms, .easing = easing::outQuad});
}

void InputKeyboard::addKeys(Group& panel, Box area) {
    Box cell{area.x, area.y, 0, area.height / layout.size()};
    for (const auto row : layout) {
        for (const auto& key : split(row, " ")) {
            // In an area 1000 wide, a letter gets 100 and Space 600.
            cell.width = widthOf(key) * area.width / keysAcross;
            keys_.push_back(panel.add<KeyCap>(gui_, key, cell));
            // The key is captured by value, because the split row is gone once the loop moves on.
            keys_.back()->onRelease = [this, key] { strike(key); };
            cell.x += cell.width;
        }
        cell.x = area.x;
        cell.y += cell.height;
    }
}

void InputKeyboard::strike(const std::string& key) {
    if (key == okKey) {
        // The target is expected to remove the keyboard here, so nothing of it is used afterwards.
        target_.done();
    } else if (key == shiftKey) {
        setShifted(!shifted_);
    } else if (key == eraseKey) {
        target_.erase();
    } else {
        // The case is chosen before the shift is dropped below. Space drops it too.
        target_.type(key == spaceKey ? " " : shifted_ ? toUpper(key) : key);
        setShifted(false);
    }
}

bool InputKeyboard::takePhysicalKey(const KeyEvent& event) {
    if (!event.down)
        return false;
    switch (event.key) {
    case Key::Text:
        target_.type(event.text);
        setShifted(false);
        return true;
    case Key::Backspace: target_.erase(); return true;
    case Key::Enter: target_.done(); return true;
    default: return false;
    }
}

void InputKeyboard::setShifted(bool shifted) {
    shifted_ = shifted;
    for (const auto& key : keys_)
        key->showShift(shifted);
}

} // namespace duskhold
