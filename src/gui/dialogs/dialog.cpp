#include "gui/dialogs/dialog.h"

#include "engine/engine.h"
#include "engine/input/touch_router.h"
#include "gui/dialogs/icon_grid.h"
#include "gui/gui.h"
#include "gui/text/text_scroller.h"
#include "gui/theme.h"
#include "gui/widgets/button.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

// In the window's own units.
constexpr double margin = 8;
constexpr double titleBand = 34;
constexpr double titleSize = 20;
constexpr double gapAboveIcons = 2;
constexpr double gapAboveButtons = 8;
constexpr double gapUnderButtons = 3;
constexpr double smallestTextSize = 13;

/// The share of the screen's height beyond which a dialog is no longer centred, and how far down it starts then.
constexpr double popupHeightBeforeTop = 0.9;
constexpr double topMargin = 5;

constexpr Millis doubleClickTime = 500ms;

/// Makes the text a little smaller where that spares the player from scrolling to the buttons.
void shrinkToFit(Text& body, const std::function<bool()>& fits) {
    for (double size = theme::fontSize; size >= smallestTextSize; size -= 0.5) {
        body.setFontSize(size);
        if (fits())
            return;
    }
    body.setFontSize(theme::fontSize);
}

} // namespace

Dialog::Dialog(Engine& engine, Gui& gui, ConfirmOptions options, JournalPage::Kind page,
               std::shared_ptr<Owned<Rect>> dimLayer)
    : Group(engine), gui_(gui), options_(std::move(options)), dimLayer_(std::move(dimLayer)) {
    const Box screen = engine.metrics.actualArea();
    auto shield = add<Rect>(anyScreen, transparent);
    auto scroller = add<TextScroller>(gui, TextScrollerOptions{.top = 0, .bottom = screen.y + topMargin});
    shield->swallowTouches();
    shield->onWheel = scroller->onWheel;

    auto window = scroller->add<Group>();
    window->name = options_.name;
    window->setScale(GUIScale);
    // A share of the content area, not of the screen: on a wide one a dialog would run past the corner buttons.
    write(*window, options_.width * screenWidth / GUIScale, page);

    if (window->bounds().height > popupHeightBeforeTop * screen.height)
        window->align(anchor::top, {screen.center().x, screen.y + topMargin});
    else
        window->align(anchor::center, screen.center());
    scroller->addScroller();
}

void Dialog::write(Group& window, double width, JournalPage::Kind page) {
    const double inner = width - 2 * margin;
    theme::addCaption(window, options_.title,
                      {.font = fontWriting, .size = titleSize, .color = theme::titleColor, .align = Align::Center},
                      {margin, 0, inner, titleBand});
    auto body = window.add<Text>(options_.caption,
                                 TextStyle{.color = theme::textColor, .width = inner, .align = options_.bodyAlign});
    body->place(anchor::topLeft, {margin, titleBand});

    auto foot = window.add<Group>();
    auto buttons = addButtons(*foot, inner);
    buttons->moveTo({margin, gapAboveButtons});
    if (!options_.changes.empty()) {
        engine().stage()->find(iconGridName).remove();
        auto grid = foot->add<IconGrid>(gui_, options_.changes, inner);
        grid->align(anchor::top, {width / 2, gapAboveIcons});
        buttons->y += grid->bounds().bottom();
    }

    const auto pageBox = [&] {
        return JournalPage::around(
            {0, 0, width, body->bounds().bottom() + buttons->bounds().bottom() + gapUnderButtons});
    };
    const double room = (engine().metrics.screenHeightActual - 2 * topMargin) / GUIScale;
    shrinkToFit(*body, [&] { return pageBox().height <= room; });
    foot->y = body->bounds().bottom();
    page_ = window.add<JournalPage>(page, pageBox());
    page_->toBack();
}

Handle<Group> Dialog::addButtons(Group& window, double width) {
    auto row = window.add<Group>();
    const double each = width / static_cast<double>(options_.buttons.size());
    for (int number = 1; const DialogButton& button : options_.buttons) {
        row->add<Button>(gui_, ButtonOptions{.name = fmt::format("{}Button{}", options_.name, number),
                                             .caption = button.caption,
                                             .position = {(number - 1) * each, 0},
                                             .width = each,
                                             .scale = 1,
                                             .onRelease = [this, number] { answer(number - 1); }});
        ++number;
    }
    return row;
}

void Dialog::answer(std::size_t button) {
    // The rest of the double click that opened the dialog is no answer: nobody has read the question yet.
    if (engine().touches().isRepeatedClick() && now() - openedAt_ < doubleClickTime)
        return;
    // The dialog is removed after its callbacks, which may open another in its place.
    if (const auto& action = options_.buttons.at(button).action)
        action();
    if (options_.onClose)
        options_.onClose();
    gui_.log("DestroyWindow:");
    gui_.log("Was modal, need to destroy fader");
    remove();
}

void Dialog::retire() {
    Group::retire();
    dimLayer_.reset();
}

ConfirmOptions ConfirmOptions::guardedBy(const Scope& scope) && {
    for (DialogButton& button : buttons)
        if (button.action)
            button.action = scope.guard(std::move(button.action));
    if (onClose)
        onClose = scope.guard(std::move(onClose));
    return std::move(*this);
}

} // namespace duskhold
