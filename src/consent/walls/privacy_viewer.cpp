/*
 * Builds a notice over the whole screen and takes it down again. show() puts the backdrop, the
 * sheet, the scrolling text and the Close button into one group, so that removing viewer_ removes
 * them together. Pressing Close calls hide(), which starts a timer on that group, and then the
 * caller's onClose; killUI() does the removal when the timer runs out. The button and the timer
 * hold a pointer to the PrivacyViewer, so it must outlive them.
 */
#include "consent/walls/privacy_viewer.h"

#include "base/text.h"
#include "consent/panel.h"
#include "consent/walls/notice_texts.h"
#include "engine/controls/scroll_view.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "shell/furniture/placement.h"
#include "shell/settings.h"

namespace duskhold {

namespace {

constexpr const char* txtClose = "Close";
constexpr const char* txtScrollHint = "Drag to read on";

constexpr Color backdropColor{0.1, 0.1, 0.1, 0.9};
constexpr Color frameColor{0.22, 0.38, 0.4};
// Stops 120 units short of the screen's bottom, which leaves a strip for the scroll hint and the
// Close button.
constexpr Box page{60, 0, screenWidth - 120, screenHeight - 120};
constexpr TextStyle lineStyle{.font = font, .size = 32, .width = screenWidth - 180};
constexpr Millis closingDelay = 200ms;

/// An opaque sheet, or the words on the wall behind would show through the notice.
void addSheet(Group& viewer) {
    constexpr double margin = 28;
    // Reaches 2 units past the screen's top and bottom, which puts those two edges of the outline
    // outside it.
    const auto sheet =
        viewer.add<Rect>(Box{margin, -2, screenWidth - 2 * margin, screenHeight + 4}, Color{0.06, 0.13, 0.16});
    sheet->stroke = frameColor;
    sheet->strokeWidth = 3;
    viewer.add<Line>(Point{margin, page.bottom()}, Point{screenWidth - margin, page.bottom()}, frameColor, 3);

    constexpr double footerY = (page.bottom() + screenHeight) / 2;
    panel::addIcon(viewer, "images/image_icon_scroll.png", 72, {page.x + 42, footerY});
    viewer.add<Text>(txtScrollHint, TextStyle{font, 26, panel::mist})->place(anchor::left, {page.x + 72, footerY});
}

/// A text object for each line, so that only those in view are ever rasterised.
void addLines(Group& content, std::string_view text) {
    // Half of what the lines leave free of the page: (W - 120 - (W - 180)) / 2 = 30 units on
    // either side.
    Point corner{(page.width - *lineStyle.width) / 2, 10};
    for (std::string& line : split(text, "\n")) {
        const auto label = content.add<Text>(std::move(line), lineStyle);
        label->place(anchor::topLeft, corner);
        corner.y += label->size().height;
    }
}

} // namespace

PrivacyViewer::PrivacyViewer(Engine& engine, const Settings& settings, Log printToConsole)
    : engine_(engine), settings_(settings), log_(std::move(printToConsole)) {}

void PrivacyViewer::show(Notice contentType, std::function<void()> onClose) {
    const bool isPrivacy = contentType == Notice::Privacy;
    log_(isPrivacy ? "Showing details screen for: privacy" : "Showing details screen for: agecheck");
    // A notice that is switched off is still logged, but nothing opens and onClose is not called.
    if (!makePolicyAvailalbe)
        return;

    viewer_ = engine_.stage()->add<Group>();
    viewer_->add<Rect>(engine_.metrics.actualArea(), backdropColor)->swallowTouches();
    addSheet(*viewer_);
    const auto scrollView = viewer_->add<ScrollView>(ScrollViewOptions{.box = page});
    scrollView->scrollsHorizontally = false;
    addLines(*scrollView->content(), isPrivacy ? privacyNotice(settings_.supportMailAddress) : ageExplanation());

    const auto close = [this, onClose = std::move(onClose)] {
        // hide() goes first: if onClose opened a new viewer, a later hide() would close that one.
        // So onClose runs while the old group is still up.
        hide();
        if (onClose)
            onClose();
    };
    const auto closeButton = createStockButton(*viewer_, txtClose, {180, 70}, close, 26);
    displayFloatObject(*closeButton, anchor::bottomRight, {-50, -25});
}

void PrivacyViewer::hide() {
    if (viewer_)
        viewer_->after(closingDelay, [this] { killUI(); });
}

void PrivacyViewer::pushForward() {
    if (viewer_)
        viewer_->toFront();
}

} // namespace duskhold
