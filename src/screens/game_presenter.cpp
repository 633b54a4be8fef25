/*
 * Carries out what the rules report by passing it on to the debugger, the audio, the scenes, the
 * overlay or the furniture. The furniture is empty until connect() fills it, so the methods that
 * use it test it first; the others do not depend on it.
 */
#include "screens/game_presenter.h"

#include "engine/engine.h"
#include "gui/gui.h"
#include "shell/audio/sound_catalogue.h"
#include "shell/debugger.h"
#include "shell/furniture/common.h"
#include "shell/furniture/overlay_layers.h"
#include "shell/furniture/radio_panel.h"
#include "shell/scene_name.h"
#include "shell/settings.h"
#include "shell/transitions.h"

#include <nlohmann/json.hpp>

namespace duskhold {

GamePresenter::GamePresenter(Debugger& debugger, const Settings& settings, Engine& engine,
                             const Transitions& transitions)
    : debugger_(debugger), settings_(settings), engine_(engine), transitions_(transitions) {}

void GamePresenter::connect(Common& common, Gui& gui, CallHome callHome) {
    furniture_.emplace(common, gui, std::move(callHome));
}

void GamePresenter::print(std::string_view line) {
    debugger_.print(line);
}

void GamePresenter::printTable(const std::vector<std::string>& list) {
    debugger_.printTable(list);
}

void GamePresenter::printAndPop(std::string_view message) {
    debugger_.printAndPop(message);
}

void GamePresenter::printMessage(std::string_view text, NoticeColor color) {
    if (!furniture_)
        return print(text);
    furniture_->common.printMessage(std::string(text), color == NoticeColor::Red ? messageRed : messageGreen);
}

bool GamePresenter::isTesting() const {
    return settings_.isTesting;
}

std::optional<std::string> GamePresenter::soundPath(std::string_view name) const {
    return soundFileNamed(name);
}

bool GamePresenter::playSound(const std::string& path) {
    const Sound sound = engine_.audio.load(path);
    // Play is called even for a sound that did not load; the return value tells the caller whether
    // it did.
    engine_.audio.play(sound);
    return static_cast<bool>(sound);
}

void GamePresenter::goToCombat() {
    // The names bind by position, so they rely on the order of the members in Transitions. The
    // scene change takes its effect from the long transition and its time from the short one.
    const auto& [longTransition, shortTransition] = transitions_;
    gotoScene(engine_.scenes(), SceneName::Combat, {longTransition.effect, shortTransition.time});
}

void GamePresenter::goToEnding() {
    gotoScene(engine_.scenes(), SceneName::Ending, transitions_.twiceAsLong());
}

void GamePresenter::reportMilestone(std::string_view day) {
    // A milestone that comes before connect() is dropped, not kept for later.
    if (furniture_)
        furniture_->callHome("milestone", day);
}

void GamePresenter::showBroadcast(const Broadcast& broadcast) {
    // On the overlay's radio layer it stays above whatever dialog, notice or scene comes after it.
    const auto overlay = engine_.overlay();
    // The broadcast is captured by value, because the caller's object may be gone when the 50 ms
    // are over.
    overlay->after(50ms, [this, overlay, broadcast] {
        radioModal_ = overlay->add<RadioPanel>(broadcast, debugger_);
        radioModal_->setLayer(overlayLayer::radio);
    });
}

void GamePresenter::confirm(const Confirmation& question, std::function<void()> onAccept) {
    if (!furniture_)
        return print(question.title);
    const auto answer = [onAccept = std::move(onAccept)](int button) {
        // Buttons count from 1 in the order they are listed below: decline is 1 and accept is 2.
        // Any other answer runs nothing.
        if (button == 2)
            onAccept();
    };
    furniture_->gui.Confirm({.title = question.title,
                             .caption = question.caption,
                             .buttons = {question.decline, question.accept},
                             .width = 0.7,
                             .onRelease = answer});
}

} // namespace duskhold
