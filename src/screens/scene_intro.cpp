/*
 * Plays the back story as a timed sequence, with every moment counted in beats of the short
 * transition's length. Showing the scene puts up the title card and schedules page 0 for beat 15.
 * From then on a tap moves things along: leavePage() fades the page and schedules the next by its
 * number, or goes to Home after the last.
 */
#include "screens/scene_intro.h"

#include "consent/backend.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "gui/text/wrapped_text.h"
#include "screens/story/introduction.h"
#include "shell/audio/music_manager.h"
#include "shell/debugger.h"
#include "shell/transitions.h"

namespace duskhold {
namespace {

constexpr double textWrapWidth = 52;
constexpr int fadeInBeats = 2;

} // namespace

SceneIntro::SceneIntro(Game& theGame, Handle<Group> theView)
    : Screen(theGame, std::move(theView), "Introduction"), beat_(game.transitions.shortTransition.time) {
    view->add<Rect>(game.engine.metrics.actualArea(), black);
    game.musicManager.changeToChannel(MusicChannel::Home);
}

void SceneIntro::onShow() {
    game.backend.callHome("milestone", "1");
    showTitleCard();
    // The title starts to fade at beat 13 and is gone at 14, so page 0 opens on a bare screen.
    view->after(15 * beat_, [this] { showPage(0); });
}

void SceneIntro::showTitleCard() {
    const auto title = view->add<Text>("Duskhold", TextStyle{fontScary, 0.8 * fontSizeTitle, fontBloodRed});
    title->moveTo({xCoord50, yCoord33});
    fadeIn(*title, 0);

    const auto definition = view->add<Group>();
    const Box heading = title->bounds();
    Point next{heading.x, heading.bottom() + 30};
    // Lines start at beats 3, 5, 7 and so on. Each takes two beats to fade in, so one is complete
    // as the next begins.
    for (int beat = 3; const char* text : titleDefinition) {
        const auto line = definition->add<Text>(text, TextStyle{font, fontSizeBody});
        line->place(anchor::left, next);
        // The first line stands flush with the title, and the later ones are indented by 20.
        next = {heading.x + 20, line->bounds().bottom() + 30};
        fadeIn(*line, std::exchange(beat, beat + 2));
    }

    definition->tween({.alpha = 0, .time = beat_, .delay = 11 * beat_});
    title->after(13 * beat_, [this, title] {
        game.debugger.print("Fading title");
        title->fadeTo(0, beat_);
    });
}

void SceneIntro::showPage(std::size_t number) {
    const StoryPage& story = storyPages.at(number);
    const Box safe = game.engine.metrics.safeArea();
    const auto page = view->add<Group>();

    const auto column = page->add<Group>();
    double top = 0;
    for (const auto& [beat, text] : story.paragraphs) {
        const auto paragraph = wrappedText(*column, text, textWrapWidth, {fontScary, 0.9 * fontSizeBody});
        paragraph->y = top;
        top = paragraph->bounds().bottom() + 24;
        fadeIn(*paragraph, beat);
    }
    column->align(anchor::center, safe.center() + Point{0, 25});

    const auto prompt = page->add<Text>("Tap to continue", TextStyle{fontScary, fontSizeBodyBold, fontBloodRed});
    prompt->place(anchor::bottomRight, {safe.right() - 10, safe.bottom() - 10});
    fadeIn(*prompt, story.promptBeat);

    const auto catcher = page->add<Rect>(game.engine.metrics.actualArea(), transparent);
    // Taps count only once the prompt is fully shown: with a promptBeat of 10 the handler is set
    // at beat 12. The catcher removes itself before the page is left, so that a second tap cannot
    // schedule the next page twice.
    page->after((story.promptBeat + fadeInBeats) * beat_, [=, this] {
        catcher->onTouch = [=, this](const Touch& touch) {
            if (touch.ended()) {
                catcher->remove();
                leavePage(page, number);
            }
            return true;
        };
    });
}

void SceneIntro::leavePage(const Handle<Group>& page, std::size_t number) {
    // The fade takes one beat and the next page comes at the third, which leaves two beats of
    // black between them.
    page->fadeTo(0, beat_, [page] { page.remove(); });
    if (number + 1 < storyPages.size())
        view->after(3 * beat_, [this, number] { showPage(number + 1); });
    else
        view->after(2 * beat_, [this] { gotoScene(SceneName::Home, game.transitions.longTransition); });
}

void SceneIntro::fadeIn(DisplayObject& object, int atBeat) const {
    // Hidden at once, or the object would stand in full view until its delay ran out.
    object.alpha = 0;
    object.tween({.alpha = 1, .time = fadeInBeats * beat_, .delay = atBeat * beat_});
}

} // namespace duskhold
