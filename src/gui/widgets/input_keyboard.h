#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Gui;

/// The keyboard of a text input, over the lower half of the screen. While it is open nothing else can be touched: a
/// tap above it is the same as its OK key. Shift starts on, and lasts for one character.
class InputKeyboard : public Group {
public:
    struct Target {
        std::function<void(std::string_view characters)> type;
        std::function<void()> erase;
        std::function<void()> done; ///< Expected to remove the keyboard.
    };

    InputKeyboard(Engine& engine, Gui& gui, Target target);

private:
    class KeyCap;

    void addKeys(Group& panel, Box area);
    void strike(const std::string& key);
    bool takePhysicalKey(const KeyEvent& event);
    void setShifted(bool shifted);

    Gui& gui_;
    Target target_;
    std::vector<Handle<KeyCap>> keys_;
    bool shifted_ = true;
};

} // namespace duskhold
