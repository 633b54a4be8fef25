#pragma once

#include "engine/engine.h"
#include "gui/gui.h"
#include "screens/game.h"
#include "shell/furniture/common.h"
#include "shell/scene_name.h"
#include "shell/transitions.h"

namespace duskhold {

class Backdrop;

/// What the game's scenes have in common. A screen builds its display in its constructor and starts in `onShow`. Its
/// widgets go as it hides, and the rest when the next screen has shown.
class Screen : public Scene {
public:
    ~Screen() override;

    void show(Phase phase) final;
    void hide(Phase phase) final;

    /// When it is built from the session alone, and nothing is asked or shown over it.
    bool canBeRebuilt() const final;

protected:
    /// The title names the screen in the debug log, and `lastStep` its end.
    Screen(Game& theGame, Handle<Group> theView, std::string title, std::string_view lastStep = "DESTROY");

    /// After the transition in.
    virtual void onShow() {}

    /// Before the transition out. An override decides for itself what becomes of the widgets.
    virtual void onHide();

    /// Whether the scenes that were left stay alive behind this one.
    virtual bool keepsHiddenScenes() const { return false; }

    /// Whether the screen holds nothing but what it builds from the session, so that it can be made anew at any time
    /// it is idle. One that lays itself out by chance, or is part-way through something, does not.
    virtual bool buildsFromSessionAlone() const { return false; }

    void gotoScene(SceneName scene, Transition transition) const;

    /// Covers the whole screen with a picture, named relative to the assets, at its own shape.
    Handle<Backdrop> addBackground(std::string file) const;

    /// Adds the back button, which it returns, and the music buttons.
    Handle<ImageWidget> addCornerButtons(SceneName backTo) const;

    /// Puts the status bar up, or brings it up to date.
    void refreshStatusBar();

    Game& game;
    const Handle<Group> view;
    Handle<StatusBar> topBar;

    /// On the stage, so that they cover the screen's dialogs too; they go when the screen hides.
    Owned<Group> helpPictures;

private:
    void log(std::string_view step) const;

    std::string title_;
    std::string_view lastStep_;
};

} // namespace duskhold
