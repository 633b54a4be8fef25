/*
 * Shows the end of a play-through as two text panes over a picture. The constructor checks the
 * ending's data, works out the statistics and the score, saves the session, builds the panes and
 * unlocks achievements; onShow() fades it all in. score_ is set once during building and read by
 * the statistics pane, the achievements and the Facebook post. If the ending's data is unusable,
 * no panes are made and only the corner buttons lead on to the play screen. Otherwise the Continue
 * button opens a last dialog, and closing that fades everything out.
 */
#include "screens/scene_ending.h"

#include "base/number.h"
#include "base/text.h"
#include "consent/achievements/achievements.h"
#include "consent/backend.h"
#include "consent/publisher_services.h"
#include "engine/display/backdrop.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/text/text_scroller.h"
#include "gui/text/wrapped_text.h"
#include "gui/widgets/button.h"
#include "gui/widgets/widget.h"
#include "rules/rules.h"
#include "rules/tuning.h"
#include "screens/slots/completion_marker.h"
#include "screens/story/ending_hints.h"
#include "shell/audio/music_manager.h"
#include "shell/debugger.h"
#include "shell/links.h"
#include "shell/transitions.h"

#include <fmt/core.h>
#include <limits>

namespace duskhold {
namespace {

constexpr double margin = 15;
constexpr double backgroundAlpha = 0.25;
constexpr double storyWrapLimit = 37;
constexpr double statisticsWrapLimit = 26;
constexpr double roomBelowPane = 60;
/// A scroll guide's whole course, in and out again, before the other pane shows its own.
constexpr Millis guideCourse = 2500ms;

// Pairs each required field with its name, so that one loop in findEnding() can both test it and
// report it.
constexpr std::pair<std::string Ending::*, std::string_view> mandatoryFields[]{
    {&Ending::EndingTitle, "EndingTitle"},
    {&Ending::EndingDescription, "EndingDescription"},
    {&Ending::EndingBackground, "EndingBackground"},
};

/// Outlined, since several endings have a red sky.
constexpr TextStyle headingStyle(double size) {
    return {.font = fontScary, .size = size, .color = fontBloodRed, .shadow = globalShadowOffset, .outline = 1.5};
}

/// The lines and buttons of a pane, in content units, each whole.
void collectLines(const Group& group, std::vector<Box>& lines) {
    for (const auto& child : group.children()) {
        // This test comes before the one for groups, so that a widget is measured whole even if it
        // is itself a group. A child that is neither text, widget nor group, such as a plain
        // shape, is passed over.
        if (dynamic_cast<const Text*>(child.get()) || dynamic_cast<const Widget*>(child.get()))
            lines.push_back(child->contentBounds());
        else if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            collectLines(*inner, lines);
    }
}

/// Where a pane at rest stops showing its content: at the limit, unless that would cut a line, and then between the
/// last whole line and the next.
double wholeLinesEnd(const Group& pane, double limit) {
    std::vector<Box> lines;
    collectLines(pane, lines);
    // The infinities stand for no line found yet. A pane without lines leaves nextTop infinite,
    // and the limit is returned.
    double lastWhole = -std::numeric_limits<double>::infinity();
    double nextTop = std::numeric_limits<double>::infinity();
    for (const Box& line : lines) {
        if (line.bottom() <= limit)
            lastWhole = std::max(lastWhole, line.bottom());
        else
            nextTop = std::min(nextTop, line.y);
    }
    // No line crosses the limit. With a limit of 320 and lines at 280 to 300 and 325 to 345, the
    // cut stays at 320.
    if (nextTop >= limit)
        return limit;
    // With a limit of 320 and lines at 280 to 300 and 310 to 330, the cut falls at 305, midway in
    // the gap. If the lines overlap, say one ends at 300 and the next begins at 290, the outer max
    // keeps the cut at 300, so the last whole line is not trimmed.
    return std::max(lastWhole, std::min(nextTop, (lastWhole + nextTop) / 2));
}

} // namespace

SceneEnding::SceneEnding(Game& theGame, Handle<Group> theView)
    : Screen(theGame, std::move(theView), "Ending"), endingID_(game.rules.play.gameEndingToPlay) {
    // Sent before the ending is looked up, so it goes out even when the data turns out to be
    // unusable.
    game.backend.callHome("milestone", "100");
    const Ending* ending = findEnding();
    // From here the pane handles stay empty, which is how onShow() knows that there is nothing to
    // fade in.
    if (!ending) {
        addCornerButtons(SceneName::Play);
        return;
    }

    background_ = addBackground(imagePath(ending->EndingBackground));
    const EndingStatistics statistics = buildEndingStatistics(game.session(), endingID_, ending->EndingTitle);
    // Has to be set before the statistics pane is built and the achievements are unlocked, as both
    // read it.
    score_ = statistics.result;
    game.saveSession();

    shades_ = view->add<Group>();
    panes_ = view->add<Group>();
    // Both groups start invisible; onShow() brings them up, each on its own schedule.
    shades_->alpha = panes_->alpha = 0;
    addStoryPane(*ending);
    addStatisticsPane(statistics.text);

    game.musicManager.changeToChannel(endingID_ == timeOutEnding ? MusicChannel::Menu : MusicChannel::Triumph);
    unlockAchievements();
}

void SceneEnding::onShow() {
    writeCompletionMarker(game.loadsave);
    if (!panes_)
        return;
    const Millis time = game.transitions.longTransition.time;
    // With a long transition of 1000 ms, the shades darken from 1000 to 3000 ms and the panes
    // appear from 3000 to 4000 ms. The first guide then comes at 4000 ms and the second at 6500
    // ms. The shades stop at a quarter of full black, so the picture stays visible.
    shades_->tween({.alpha = backgroundAlpha, .time = 2 * time, .delay = time});
    // Either pane may run past the bottom of the screen. There is one guide at a time, so they take turns.
    panes_->tween({.alpha = 1, .time = time, .delay = 3 * time, .onComplete = [this] {
                       storyPane_->addScroller();
                       view->after(guideCourse, [this] { statisticsPane_->addScroller(); });
                   }});
}

const Ending* SceneEnding::findEnding() const {
    // Rejects 0, negative numbers and anything above endingCount before the ID is used as an
    // index.
    if (endingID_ < 1 || endingID_ > endingCount) {
        game.debugger.printAndPop(fmt::format("ending:create: !!!ERROR!!! endingID was not 1-8, was: {}", endingID_));
        return nullptr;
    }
    const auto& endings = game.rules.data.endings;
    // IDs count from 1, so ending 1 is at index 0. The table can be shorter than endingCount: ID 5
    // with four rows gives null, and the loop below then reports the first mandatory field.
    const Ending* ending = endingID_ <= std::ssize(endings) ? &endings[endingID_ - 1] : nullptr;
    for (const auto& [field, name] : mandatoryFields) {
        if (!ending || (ending->*field).empty()) {
            game.debugger.printAndPop(fmt::format("ending:create: !ERROR! -> node.{} was nil, is mandatory!", name));
            return nullptr;
        }
    }
    return ending;
}

void SceneEnding::addStoryPane(const Ending& ending) {
    const auto pane = storyPane_ = addPane(2 * margin, ending.EndingTitle);
    addText(*pane, ending.EndingDescription, storyWrapLimit);
    // leave() finds the button by this name, so the two must match. Its position is taken from the
    // pane's bottom, which is why the description is added first.
    pane->add<Button>(game.gui, ButtonOptions{.name = "ButtonContinue",
                                              .caption = "Continue",
                                              .position = {0, pane->localBounds()->bottom() + margin},
                                              .width = screenWidth / 4,
                                              .onRelease = [this] { gameOver(); }});
    // Comes last, since it measures the finished content; anything added later would lie outside
    // the shade and the clip as measured.
    finishPane(*pane);
}

/// The score and the grade stand first, where they are seen without scrolling; the long account of how they were
/// reached follows, and ends with the score again as its sum.
void SceneEnding::addStatisticsPane(const std::string& statistics) {
    // The column starts at about two thirds of the safe width. At a width of 1000 this is 645, to
    // which addPane() adds the left edge of the safe area.
    const double left = 0.66 * game.engine.metrics.screenWidthSafe - margin;
    const auto pane = statisticsPane_ = addPane(left, "Statistics");
    const auto score =
        pane->add<Text>(fmt::format("SCORE: {}", numberText(score_.score)), shadowed(font, fontSizeBodySmall));
    score->place(anchor::topLeft, {0, pane->localBounds()->bottom()});
    const auto grade = pane->add<Text>(fmt::format("Grade: {}", score_.grade), headingStyle(fontSizeHeading1 + 10));
    grade->place(anchor::topLeft, {0, score->bounds().bottom()});
    addText(*pane, std::string(trim(statistics)), statisticsWrapLimit);
    finishPane(*pane);
}

Handle<TextScroller> SceneEnding::addPane(double left, const std::string& title) {
    const Box safe = game.engine.metrics.safeArea();
    const auto window = panes_->add<Group>();
    // The pane gets a window group of its own, because finishPane() sets the clip on the parent.
    // The window stays still while the text scrolls inside it.
    const auto pane = window->add<TextScroller>(game.gui, TextScrollerOptions{.top = safe.y, .bottom = safe.y});
    pane->x = safe.x + left;
    // The title goes in at once, so the pane has bounds by the time the callers ask for its
    // bottom.
    pane->add<Text>(title, headingStyle(fontSizeHeading1))->place(anchor::topLeft, {0, margin});
    return pane;
}

void SceneEnding::addText(TextScroller& pane, const std::string& text, double wrapLimit) {
    // Read before the text is added, because the new text would itself push the bottom down.
    const double top = pane.localBounds()->bottom();
    wrappedText(pane, text, wrapLimit, shadowed(font, fontSizeBodySmall))->y = top;
}

/// Lets the pane's end be pulled clear of the screen's edge, and darkens the picture behind it.
void SceneEnding::finishPane(TextScroller& pane) {
    // An invisible strip that only lengthens the content: text ending at 700 now ends at 760, and
    // the last line can be scrolled up by that much more.
    pane.add<Rect>(Box{0, pane.localBounds()->bottom(), 1, roomBelowPane}, transparent);
    pane.addBackground();
    const Box screen = game.engine.metrics.actualArea();
    // A pane at rest ends on a whole line, which tells the player that more follows below.
    pane.parent()->clip = Box{screen.x, screen.y, screen.width, wholeLinesEnd(pane, screen.bottom()) - screen.y};
    // The shade belongs to shades_, not to the pane, so it keeps still during scrolling and fades
    // separately. It reaches one margin past the text on either side: a pane 300 wide gets a shade
    // of 330.
    shades_->add<Rect>(Box{pane.x - margin, screen.y, pane.bounds().width + 2 * margin, screen.height}, black);
}

void SceneEnding::unlockAchievements() {
    PublisherServices& services = game.services;
    if (score_.earnsVirtueAchievement)
        services.unlockAchievement(virtueAchievement());
    if (score_.earnsEvilAchievement)
        services.unlockAchievement(evilAchievement());
    // Runs only after findEnding() has accepted the ID, so it is within 1 to endingCount. This
    // achievement does not depend on the score.
    services.unlockAchievement(endingAchievement(endingID_));
}

void SceneEnding::gameOver() {
    // Posting is an extra on the way out; what leads on from the dialog is onClose.
    const auto post = [this] { game.links.postToFacebook(game.session(), score_.virtueRating, score_.viceRating); };
    game.gui.Confirm(ConfirmOptions{
        .title = "Game over",
        .caption = endingHints(endingID_ == timeOutEnding),
        .buttons = {{"Post score to Facebook", post}, "No thanks, I'm too ashamed"},
        .width = 0.75,
        .bodyAlign = Align::Left,
        .onClose = [this] {
            leave();
        }}.guardedBy(*view));
}

void SceneEnding::leave() {
    // Goes first, so that a second press during the fade cannot open the dialog again.
    view->find("ButtonContinue").remove();
    const Transition transition = game.transitions.longTransition;
    shades_->fadeTo(0, transition.time);
    panes_->fadeTo(0, transition.time);
    // The picture begins to fade when the panes are gone and takes six times as long. With a
    // transition of 1000 ms, the scene changes after 7000 ms.
    background_->tween(
        {.alpha = 0, .time = 6 * transition.time, .delay = transition.time, .onComplete = [this, transition] {
             gotoScene(SceneName::Play, transition);
         }});
}

} // namespace duskhold
