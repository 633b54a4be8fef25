#pragma once

#include "engine/display/group.h"
#include "rules/outlets.h"
#include "shell/links.h"

#include <optional>

namespace duskhold {

class Common;
class Debugger;
class Engine;
class Gui;
struct Settings;
struct Transitions;

/// The debug log, and the error dialog.
class GameDiagnostics : public Diagnostics {
public:
    GameDiagnostics(Debugger& debugger, const Settings& settings) : debugger_(debugger), settings_(settings) {}

    void print(std::string_view line) override;
    void printTable(const std::vector<std::string>& list) override;
    void printAndPop(std::string_view message) override;
    bool isTesting() const override;

private:
    Debugger& debugger_;
    const Settings& settings_;
};

/// The floating notice, the radio panel and the two-button dialog.
class GameMessages : public PlayerMessages {
public:
    GameMessages(Engine& engine, Debugger& debugger) : engine_(engine), debugger_(debugger) {}

    /// The rules are made before the furniture and the toolkit. Until these are connected, a notice or a question
    /// only goes to the log.
    void connect(Common& common, Gui& gui);

    void printMessage(std::string_view text, NoticeColor color) override;
    void showBroadcast(const Broadcast& broadcast) override;
    void confirm(const Confirmation& question, std::function<void()> onAccept) override;

private:
    struct Furniture {
        Common& common;
        Gui& gui;
    };

    Engine& engine_;
    Debugger& debugger_;
    std::optional<Furniture> furniture_;
    Owned<Group> radioModal_;
};

/// The sound catalogue, played on the engine's free channels.
class GameSounds : public SoundPlayer {
public:
    explicit GameSounds(Engine& engine) : engine_(engine) {}

    std::optional<std::string> soundPath(std::string_view name) const override;
    bool playSound(const std::string& path) override;

private:
    Engine& engine_;
};

/// The fight and the ending, each with its own transition.
class GameScenes : public SceneRequests {
public:
    GameScenes(Engine& engine, const Transitions& transitions) : engine_(engine), transitions_(transitions) {}

    void goToCombat() override;
    void goToEnding() override;

private:
    Engine& engine_;
    const Transitions& transitions_;
};

/// The call home, once the backend stands.
class GameMilestones : public Milestones {
public:
    void connect(CallHome callHome) { callHome_ = std::move(callHome); }

    void reportMilestone(std::string_view day) override;

private:
    CallHome callHome_;
};

/// How the game carries out what the rules ask, one outlet to a purpose.
struct GameOutlets {
    GameOutlets(Debugger& debugger, const Settings& settings, Engine& engine, const Transitions& transitions)
        : diagnostics(debugger, settings), messages(engine, debugger), sounds(engine), scenes(engine, transitions) {}

    RulesOutlets forRules() { return {diagnostics, messages, sounds, scenes, milestones}; }

    GameDiagnostics diagnostics;
    GameMessages messages;
    GameSounds sounds;
    GameScenes scenes;
    GameMilestones milestones;
};

} // namespace duskhold
