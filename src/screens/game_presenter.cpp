#include "screens/game_presenter.h"

#include "engine/engine.h"
#include "gui/gui.h"
#include "screens/game.h"
#include "shell/audio/sound_catalogue.h"
#include "shell/debugger.h"
#include "shell/furniture/common.h"
#include "shell/furniture/radio_panel.h"
#include "shell/settings.h"
#include "shell/transitions.h"

#include <nlohmann/json.hpp>

namespace duskhold {

GamePresenter::GamePresenter(Game& game, CallHome callHome) : game_(game), callHome_(std::move(callHome)) {}

void GamePresenter::print(std::string_view line) {
    game_.debugger.print(line);
}

void GamePresenter::printTable(const std::vector<std::string>& list) {
    game_.debugger.printTable(list);
}

void GamePresenter::printAndPop(std::string_view message) {
    game_.debugger.printAndPop(message);
}

void GamePresenter::printMessage(std::string_view text, NoticeColor color) {
    game_.common.printMessage(std::string(text), color == NoticeColor::Red ? messageRed : messageGreen);
}

bool GamePresenter::isTesting() const {
    return game_.settings.isTesting;
}

std::optional<std::string> GamePresenter::soundPath(std::string_view name) const {
    return soundFileNamed(name);
}

bool GamePresenter::playSound(const std::string& path) {
    const Sound sound = game_.engine.audio.load(path);
    game_.engine.audio.play(sound);
    return static_cast<bool>(sound);
}

void GamePresenter::goToCombat() {
    const auto& [longTransition, shortTransition] = game_.transitions;
    game_.engine.scenes().gotoScene("scene_combat", {longTransition.effect, shortTransition.time});
}

void GamePresenter::goToEnding() {
    game_.engine.scenes().gotoScene("scene_ending", game_.transitions.twiceAsLong());
}

void GamePresenter::reportMilestone(std::string_view day) {
    callHome_("milestone", day);
}

void GamePresenter::showBroadcast(const Broadcast& broadcast) {
    // On the overlay it stays above whatever dialog or scene comes after it; the timers lift it over the rest.
    const auto overlay = game_.engine.overlay();
    overlay->after(50ms,
                   [this, overlay, broadcast] { radioModal_ = overlay->add<RadioPanel>(broadcast, game_.debugger); });
    for (const Millis delay : {100ms, 200ms, 400ms, 800ms, 2000ms})
        overlay->after(delay, [this] { bringRadioToFront(); });
}

void GamePresenter::bringRadioToFront() {
    if (!radioModal_)
        return print("Radio modal does NOT exist, must have been closed quickly, ignore!");
    print("Radio modal exists, bring it to front!");
    radioModal_->toFront();
}

void GamePresenter::confirm(const Confirmation& question, std::function<void()> onAccept) {
    const auto answer = [onAccept = std::move(onAccept)](int button) {
        if (button == 2)
            onAccept();
    };
    game_.gui.Confirm({.title = question.title,
                       .caption = question.caption,
                       .buttons = {question.decline, question.accept},
                       .width = 0.7,
                       .onRelease = answer});
}

} // namespace duskhold
