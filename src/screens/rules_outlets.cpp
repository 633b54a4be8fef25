/*
 * Carries the requests of the rules to the log, the dialogs, the sounds and the scene changes.
 * Most calls are passed straight on, but messages and milestones depend on parts that are
 * connected later, and until then they fall back to the log or do nothing.
 */
#include "screens/rules_outlets.h"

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

void GameDiagnostics::print(std::string_view line) {
    debugger_.print(line);
}

void GameDiagnostics::printTable(const std::vector<std::string>& list) {
    debugger_.printTable(list);
}

void GameDiagnostics::printAndPop(std::string_view message) {
    debugger_.printAndPop(message);
}

bool GameDiagnostics::isTesting() const {
    return settings_.isTesting;
}

void GameMessages::connect(Common& common, Gui& gui) {
    // `Furniture` holds references and so cannot be assigned, but `emplace` can build it anew.
    // Both objects must outlive this one.
    furniture_.emplace(Furniture{common, gui});
}

void GameMessages::printMessage(std::string_view text, NoticeColor color) {
    if (!furniture_)
        return debugger_.print(text);
    furniture_->common.printMessage(std::string(text), color == NoticeColor::Red ? messageRed : messageGreen);
}

void GameMessages::showBroadcast(const Broadcast& broadcast) {
    // On the overlay's radio layer it stays above whatever dialog, notice or scene comes after it.
    const auto overlay = engine_.overlay();
    // The broadcast is captured by value because the caller's reference may be gone after 50 ms.
    // `this` is captured as a pointer and must still be alive then.
    overlay->after(50ms, [this, overlay, broadcast] {
        radioModal_ = overlay->add<RadioPanel>(broadcast, debugger_);
        radioModal_->setLayer(overlayLayer::radio);
    });
}

void GameMessages::confirm(const Confirmation& question, std::function<void()> onAccept) {
    // Until `connect`, the question counts as unanswered: `onAccept` is not called.
    if (!furniture_)
        return debugger_.print(question.title);
    furniture_->gui.Confirm({.title = question.title,
                             .caption = question.caption,
                             .buttons = {question.decline, {question.accept, std::move(onAccept)}},
                             .width = 0.7});
}

std::optional<std::string> GameSounds::soundPath(std::string_view name) const {
    return soundFileNamed(name);
}

bool GameSounds::playSound(const std::string& path) {
    const Sound sound = engine_.audio.load(path);
    engine_.audio.play(sound);
    return static_cast<bool>(sound);
}

void GameScenes::goToCombat() {
    // Binds by position, so the order of the fields in `Transitions` matters. The fight takes the
    // effect of the long transition and the time of the short one.
    const auto& [longTransition, shortTransition] = transitions_;
    gotoScene(engine_.scenes(), SceneName::Combat, {longTransition.effect, shortTransition.time});
}

void GameScenes::goToEnding() {
    gotoScene(engine_.scenes(), SceneName::Ending, transitions_.twiceAsLong());
}

void GameMilestones::reportMilestone(std::string_view day) {
    // A milestone reported before `connect` is dropped, not kept for later.
    if (callHome_)
        callHome_("milestone", day);
}

} // namespace duskhold
