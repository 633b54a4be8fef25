/*
 * Builds the panel that describes a place on the map once, hidden, and refills it for each place
 * it is asked to show. Everything that scrolls hangs on one scroller: the details, which
 * `showLocationDetails` throws away and writes anew, and the Explore button, which is kept and
 * only moved below the new text. Neither function shows the panel, and the button's callback is
 * not told which place is meant, so the owner keeps track of both.
 */
#include "screens/map/side_window.h"

#include "base/number.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/text/text_scroller.h"
#include "gui/text/wrapped_text.h"
#include "gui/widgets/button.h"
#include "rules/data/records.h"
#include "rules/exploration/places.h"
#include "shell/furniture/status_bar.h"

namespace duskhold {
namespace {

constexpr const char* txtDescription = "Description";
constexpr const char* txtExplorePercent = "% EXPLORED";
constexpr const char* txtButtonExplore = "Explore";
constexpr const char* txtDanger = "Danger level";
constexpr const char* txtUnknown = "Unknown";
constexpr const char* pathToStarImage = "images/image_icon_star_small.png";

constexpr double mapMargin = 30; ///< Clear of the panel's frame.
constexpr double gap = 22.5;
constexpr double starSize = 30;
constexpr double buttonWidth = 220;
constexpr double descriptionWrap = 33;
constexpr double smallTextSize = 0.9 * fontSizeBodyExtraSmall;

/// A dark plate in a screwed-down frame, opaque so that no marker shows through the words.
constexpr auto panelPath = "images/image_panel_map.jpg";
constexpr Box panelSheet{0, 0, 360, 360};
constexpr Size panelCorner{36, 36};
// Written as 2.0 / 3 because 2 / 3 would be an integer division and give 0.
constexpr double panelCornerScale = 2.0 / 3;

} // namespace

SideWindow::SideWindow(Engine& engine, Gui& gui, std::function<void()> onExplore) : Group(engine) {
    // Under the status bar, so that neither the panel nor the texts scrolled up in it run into the day counter.
    const Box screen = engine.metrics.actualArea();
    const double top = screen.y + StatusBar::height;
    area_ = {screen.center().x - 60, top, screen.width / 3 + 85, screen.bottom() - top};
    // Only x moves to the panel's corner. Inside this group x therefore counts from the panel's
    // left edge while y is still that of the content, hence the boxes that start at x 0 but at y
    // `area_.y`.
    x = area_.x;
    isVisible = false;
    // Cuts off only above and below: in this group's units it still spans the whole width of the
    // screen.
    clip = Box{screen.x - area_.x, area_.y, screen.width, area_.height};
    auto panel = add<NineSlice>(panelPath, panelSheet, panelCorner, Box{0, area_.y, area_.width, area_.height});
    panel->borderScale = panelCornerScale;
    panel->swallowTouches();

    scroller_ = add<TextScroller>(gui, TextScrollerOptions{.top = top, .bottom = screen.y, .fadeScroller = false});
    scroller_->add<Rect>(Box{0, 0, area_.width, area_.height}, transparent);
    details_ = scroller_->add<Group>();
    details_->y = mapMargin / 2;
    buttonExplore_ = scroller_->add<Button>(gui, ButtonOptions{.name = "ButtonExplore",
                                                               .caption = txtButtonExplore,
                                                               .position = {mapMargin, 0},
                                                               .width = buttonWidth,
                                                               .scale = 1.2 * GUIScale,
                                                               .onRelease = std::move(onExplore)});
}

void SideWindow::showLocationDetails(const SessionRecord& session, const Location& location) {
    details_->clear();
    double top = 0;
    // Writes a line at `top` and moves `top` to its lower edge, so the order of the calls is the
    // order on the panel. In an area 485 wide a line may take 485 - 60 = 425, and 392 after the
    // star's indent of 33.
    const auto addLine = [&](std::string text, double size, double indent = 0) {
        auto line = details_->add<Text>(std::move(text), TextStyle{.font = font, .size = size});
        line->place(anchor::topLeft, {mapMargin + indent, top});
        line->squeezeTo(area_.width - 2 * mapMargin - indent);
        top = line->bounds().bottom();
    };

    addLine(knownName(session, location), fontSizeHeading3);

    const double explored = percentExplored(session, location);
    const bool starred = explored == 100;
    // Placed before `addLine` moves `top`, so that the star stands on the same line as the
    // percentage.
    if (starred)
        details_->add<Image>(pathToStarImage, Box{mapMargin, top, starSize, starSize});
    addLine(numberText(explored) + txtExplorePercent, smallTextSize, starred ? starSize + 3 : 0);

    top += gap;
    addLine(txtDescription, fontSizeBody);
    auto description = wrappedText(*details_, knownDescription(session, location), descriptionWrap,
                                   {.font = font, .size = fontSizeBodyExtraSmall});
    description->moveTo({mapMargin, top});

    top = description->bounds().bottom() + gap;
    addLine(txtDanger, fontSizeBody);
    if (explored == 0)
        addLine(txtUnknown, fontSizeBodyExtraSmall);
    else
        addLine(location.Danger, smallTextSize);

    // `top` counts from `details_`, but the button is its sibling, so the group's offset of 15 is
    // added: a `top` of 400 puts the button at 437.5.
    buttonExplore_->y = details_->y + top + gap;
    scroller_->scrollToTop();
    scroller_->addScroller();
}

} // namespace duskhold
