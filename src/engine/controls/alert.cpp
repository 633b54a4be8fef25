/*
 * Lays out a modal question on the engine's overlay and returns while it is still open. The panel
 * is built from the top down, each paragraph answering where the next item starts, so its height
 * is known only at the end; then it is scaled and centred. Buttons and the Enter key both end in
 * the close function, which removes the alert before it calls onClose, so a callback that opens
 * another alert does not find this one in the way.
 */
#include "engine/controls/alert.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

constexpr double panelWidth = 700;
constexpr double padding = 34;
constexpr double gap = 18;
constexpr double buttonHeight = 64;
constexpr double innerWidth = panelWidth - 2 * padding;

constexpr Color shade{0, 0, 0, 0.6};
constexpr Color slate{0.07, 0.11, 0.13};
constexpr Color buttonFace{0.13, 0.21, 0.24};
constexpr Color ember{0.86, 0.45, 0.16};
constexpr Color chalk{0.92, 0.9, 0.84};

/// Adds a paragraph at `top` and answers where it ends.
double addParagraph(Group& panel, const std::string& text, TextStyle style, double top) {
    style.width = innerWidth;
    const auto paragraph = panel.add<Text>(text, style);
    paragraph->place(anchor::topLeft, {padding, top});
    return paragraph->bounds().bottom();
}

void addButton(Group& panel, const std::string& caption, Box box, std::function<void()> action) {
    const auto face = panel.add<Rect>(box, buttonFace, 6);
    const auto label = panel.add<Text>(caption, TextStyle{.font = fontAlt1, .size = 28, .color = chalk});
    label->moveTo(box.center());
    label->squeezeTo(box.width - gap);

    // The action runs on release, and only if the touch began on this button and ends inside it. A
    // finger that slides off puts the colour out, and sliding back lights it again.
    face->onTouch = [face, action = std::move(action)](const Touch& touch) {
        if (touch.began())
            face->takeFocus();
        const bool held = face->hasFocus() && face->contentBounds().contains(touch.position);
        face->fill = held && !touch.over() ? ember : buttonFace;
        if (held && touch.ended())
            action();
        return true;
    };
}

} // namespace

// Needs at least one button, since nothing else closes the alert.
void showAlert(Engine& engine, AlertOptions options) {
    const auto alert = engine.overlay()->add<Group>();
    alert->swallowTouches();
    // Far larger than any screen, since the alert may outlast a change of the window's shape.
    alert->add<Rect>(Box{-4 * screenWidth, -4 * screenWidth, 9 * screenWidth, 9 * screenWidth}, shade);

    const auto close = [alert, onClose = std::move(options.onClose)](int button) {
        alert->remove();
        if (onClose)
            onClose(button);
    };
    alert->onKey = [close, onlyOne = options.buttons.size() == 1](const KeyEvent& event) {
        if (onlyOne && event.key == Key::Enter && event.down)
            close(1);
        // Takes every key, used or not, so that none reaches what lies below.
        return true;
    };

    const auto panel = alert->add<Group>();
    // Added first to lie behind the words, with no height until they have been measured.
    const auto back = panel->add<Rect>(Box{0, 0, panelWidth, 0}, slate, 10);
    back->stroke = ember;
    back->strokeWidth = 2;

    double top = addParagraph(*panel, options.title, {.font = fontAlt1, .size = 38, .color = ember}, padding);
    top = addParagraph(*panel, options.message, {.size = 27, .color = chalk}, top + gap) + padding;

    // One gap is added because the last button has none after it. Two buttons: (632 + 18) / 2 =
    // 325, so each is 307 wide, and they run from 34 to 341 and from 359 to 666.
    const double pitch = (innerWidth + gap) / static_cast<double>(options.buttons.size());
    for (int number = 1; const std::string& caption : options.buttons) {
        addButton(*panel, caption, {padding + (number - 1) * pitch, top, pitch - gap, buttonHeight},
                  [close, number] { close(number); });
        ++number;
    }

    back->height = top + buttonHeight + padding;
    // Shrinks a panel that is too high for the screen but never enlarges one.
    panel->setScale(std::min(1.0, (screenHeight - gap) / back->height));
    panel->align(anchor::center, screenCenter);
}

} // namespace duskhold
