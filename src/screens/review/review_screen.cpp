/*
 * Lays out a list beside a text pane and lets the chosen row's action fill that pane. The rows and
 * their actions are gathered first in two vectors that share one index; `build` then makes the
 * list and fits the pane to the box that the list took. From there control passes to the actions,
 * which write through `showTitle` and then `showSections`, since the sections are hung below the
 * title's lower edge.
 */
#include "screens/review/review_screen.h"

#include "gui/text/text_scroller.h"
#include "gui/text/wrapped_text.h"
#include "shell/debugger.h"

namespace duskhold {
namespace {

constexpr Color headerColor = black;
constexpr Color headerBGColor{0.7, 0.7, 0.9, 0.4};
constexpr int chosenRowIcon = 6;

constexpr double gap = 5;
constexpr double padding = 18;
constexpr double textWidth = 590;
constexpr double guideRoom = 30;

/// Keeps the texts readable on whatever the room behind them shows.
constexpr Color shade{0, 0, 0, 0.45};

} // namespace

void ReviewScreen::addHeader(std::string caption) {
    rows_.push_back({std::move(caption), headerColor, headerBGColor, /*selectable=*/false});
    // A header takes an empty action so that both vectors stay in step: after one header, the
    // first entry is index 1 in each. Calling an empty `std::function` throws, so headers have to
    // stay unselectable.
    onChosen_.emplace_back();
}

void ReviewScreen::addEntry(std::string caption, std::function<void()> onChosen) {
    rows_.push_back({std::move(caption)});
    onChosen_.push_back(std::move(onChosen));
}

void ReviewScreen::build(const Frame& frame) {
    // Set before `addPane`, which wraps the opening text to this limit.
    wrapLimit_ = frame.wrapLimit;
    addBackground(frame.backgroundPath);
    refreshStatusBar();
    // Made after the background and before the list and the pane, which gives the pictures their
    // place between them.
    pictures = view->add<Group>();
    addPane(addList(frame.listMargin), frame.openingText);
    addCornerButtons(SceneName::Home);
}

Box ReviewScreen::addList(double margin) {
    const Box screen = game.engine.metrics.actualArea();
    // With a status bar of 60, a margin of 10 and a screen 640 high, the list starts 70 down and
    // is 550 high, which leaves 20 below it.
    const Box box{screen.x + StatusBar::height / 3, screen.y + StatusBar::height + margin, screen.width / 4,
                  screen.height - StatusBar::height - 3 * margin};
    view->add<List>(game.gui, ListOptions{.name = "ListContent",
                                          .box = box,
                                          .scale = 0.9 * GUIScale,
                                          .rows = rows_,
                                          .iconR = chosenRowIcon,
                                          .onSelect = [this](std::size_t row) { onChosen_[row](); }});
    return box;
}

void ReviewScreen::addPane(Box list, std::string_view openingText) {
    const Box screen = game.engine.metrics.actualArea();
    // The pane gets half of what the screen has beyond the design width. On a screen 200 wider the
    // panel is 590 + 100 + 36 = 726 wide and its text column 690.
    const double extraWidth = (screen.width - screenWidth) / 2;
    const Box panel{list.right() + gap, list.y + gap, textWidth + extraWidth + 2 * padding, list.height - 2 * gap};
    view->add<Rect>(panel, shade, 8);

    // What is scrolled out of the panel is cut off there, clear of the status bar.
    auto window = view->add<Group>();
    window->clip = Box{screen.x, panel.y, screen.width, panel.height};
    pane_ = window->add<TextScroller>(game.gui,
                                      TextScrollerOptions{.top = panel.y, .bottom = screenHeight - panel.bottom()});
    // x is still that of the content, but y starts again at the panel's top, where the scroller
    // begins. Adding `panel.y` here would push the texts down twice.
    textColumn_ = {panel.x + padding, gap, panel.width - 2 * padding, panel.height - 2 * gap};

    detail_ = wrappedText(*pane_, openingText, wrapLimit_, shadowed(font, fontSizeBodySmall));
    // Shrinks a wide opening text and never enlarges a narrow one: in a column of 590, a text 700
    // wide gets 560 / 700 = 0.8. It is scaled before it is aligned, so that the final size is what
    // gets centred.
    detail_->setScale(std::min(1.0, (textColumn_.width - guideRoom) / detail_->bounds().width));
    detail_->align(anchor::left, {textColumn_.x, textColumn_.center().y});
    pane_->addScroller();
    pane_->add<Rect>(Box{panel.x, 0, panel.width, panel.height}, transparent);
}

Handle<ImageWidget> ReviewScreen::addActionButton(std::string_view picture, std::string_view pressedPicture,
                                                  std::function<void()> onRelease) {
    return view->add<ImageWidget>(game.gui, ImageWidgetOptions{.name = "ButtonAction",
                                                               .file = imagePath(picture),
                                                               .pressedFile = imagePath(pressedPicture),
                                                               .box = actionBox(yCoord50 - gap),
                                                               .onRelease = std::move(onRelease)});
}

Box ReviewScreen::actionBox(double middle) const {
    // With the safe area ending at 1200 and a middle of 300, the square starts at x 920 and y 190.
    constexpr double doThisButtonSize = 220, rightMargin = 60;
    return {game.engine.metrics.safeArea().right() - rightMargin - doThisButtonSize, middle - doThisButtonSize / 2,
            doThisButtonSize, doThisButtonSize};
}

void ReviewScreen::showTitle(const std::string& title) {
    pane_->scrollToTop();
    title_ = pane_->add<Text>(title, shadowed(font, fontSizeHeading2));
    title_->place(anchor::topLeft, textColumn_.topLeft());
    title_->squeezeTo(textColumn_.width);
}

void ReviewScreen::showSections(std::initializer_list<Section> sections) {
    detail_ = pane_->add<Group>();
    detail_->moveTo({textColumn_.x, title_->bounds().bottom()});
    // Counts down inside `detail_`. If a heading is 20 high and its body 60, they cover 5 to 25
    // and 30 to 90, and the next heading starts at 108.
    double top = gap;
    for (const auto& [header, text] : sections) {
        auto heading = detail_->add<Text>(std::string(header), shadowed(font, fontSizeBodyBold));
        heading->place(anchor::topLeft, {0, top});
        auto body = wrappedText(*detail_, text, wrapLimit_, shadowed(font, fontSizeBodyExtraSmall));
        body->y = heading->bounds().bottom() + gap;
        top = body->bounds().bottom() + padding;
    }
}

bool ReviewScreen::showPicture(std::string_view file, Box box) {
    picture_ = pictures->add<Image>(imagePath(file), box);
    if (picture_->loaded())
        return true;
    // The picture has to be added before it can be asked whether it loaded, so a failed one is
    // taken out again here.
    clearPicture();
    game.debugger.printAndPop("resetLabels: !!ERROR!!: Image was missing -> " + std::string(file));
    return false;
}

} // namespace duskhold
