/*
 * Builds the controls that screens share and wires them to scene changes and the music manager.
 * Buttons go into the group the caller passes, while the floating message goes on the engine's
 * overlay and is remembered in message_, so that one shows at a time. The button callbacks hold a
 * pointer to this object, which must therefore outlive them.
 */
#include "shell/furniture/common.h"

#include "engine/engine.h"
#include "shell/audio/music_manager.h"
#include "shell/furniture/floating_message.h"
#include "shell/transitions.h"

namespace duskhold {

Common::Common(Engine& engine, Gui& gui, MusicManager& musicManager, const Transitions& transitions)
    : engine_(engine), gui_(gui), musicManager_(musicManager), transitions_(transitions) {}

Handle<StatusBar> Common::createTopStatusBar(const SessionRecord& session, Group& view) {
    return view.add<StatusBar>(session);
}

// Places count from 1 at the right edge: button 1 ends 7 units inside the safe area, and button 2
// ends where button 1 starts.
Box Common::cornerButtonBox(int placeFromRight) const {
    const Box safe = engine_.metrics.safeArea();
    return {safe.right() - 7 - placeFromRight * backButtonWidth, safe.y + 3, backButtonWidth, backButtonHeight};
}

Handle<ImageWidget> Common::createBackButton(SceneName destination, Group& parent) {
    const auto goBack = [this, destination] {
        engine_.scenes().gotoScene(std::string(nameOf(destination)), transitions_.shortTransition);
    };
    parent.find("ButtonReturn").remove();
    auto button = parent.add<ImageWidget>(gui_, ImageWidgetOptions{.name = "ButtonReturn",
                                                                   .file = imagePath("image_icon_return.png"),
                                                                   .pressedFile = imagePath("image_icon_return2.png"),
                                                                   .box = cornerButtonBox(1),
                                                                   .onRelease = goBack});
    button->enabled = false;
    button->after(100ms, [button] { button->enabled = true; });
    return button;
}

void Common::createMusicButtons(Group& parent) {
    const auto addButton = [&](std::string name, std::string_view picture) {
        parent.find(name).remove();
        return parent.add<ImageWidget>(
            gui_, ImageWidgetOptions{.name = std::move(name), .file = imagePath(picture), .box = cornerButtonBox(2)});
    };
    const auto turnOn = addButton("ButtonTurnMusicOn", "image_icon_music_disable.png");
    const auto turnOff = addButton("ButtonTurnMusicOff", "image_icon_music.png");

    // Both buttons share one box, so just one may be visible. The flag is read at creation and
    // after a press of either; a mute changed elsewhere does not reach them.
    const auto showState = [this, turnOn, turnOff] {
        turnOn->isVisible = musicManager_.musicIsMutedFlag();
        turnOff->isVisible = !turnOn->isVisible;
    };
    showState();
    turnOn->onPress = turnOff->onPress = [this, showState] {
        // Toggle first: showState reads the flag, and would otherwise show the old state.
        musicManager_.toggleMuteMusic();
        showState();
    };
}

bool Common::printMessage(std::string text, Color color) {
    // The handle empties once the message has removed itself, which lets the next one in.
    if (message_)
        return false;
    message_ = engine_.overlay()->add<FloatingMessage>(gui_, std::move(text), color);
    return true;
}

} // namespace duskhold
