#pragma once

#include "engine/display/group.h"
#include "rules/presenter.h"
#include "shell/links.h"

#include <optional>

namespace duskhold {

class Common;
class Debugger;
class Engine;
class Gui;
struct Settings;
struct Transitions;

/// Shows and sounds what the rules report.
class GamePresenter : public Presenter {
public:
    GamePresenter(Debugger& debugger, const Settings& settings, Engine& engine, const Transitions& transitions);

    /// The rules that report through this are made before the furniture and the backend. Until these are connected,
    /// a notice or a question only goes to the log, and a milestone is not reported.
    void connect(Common& common, Gui& gui, CallHome callHome);

    void print(std::string_view line) override;
    void printTable(const std::vector<std::string>& list) override;
    void printAndPop(std::string_view message) override;
    void printMessage(std::string_view text, NoticeColor color) override;
    bool isTesting() const override;
    std::optional<std::string> soundPath(std::string_view name) const override;
    bool playSound(const std::string& path) override;
    void goToCombat() override;
    void goToEnding() override;
    void reportMilestone(std::string_view day) override;
    void showBroadcast(const Broadcast& broadcast) override;
    void confirm(const Confirmation& question, std::function<void()> onAccept) override;

private:
    struct Furniture {
        Common& common;
        Gui& gui;
        CallHome callHome;
    };

    Debugger& debugger_;
    const Settings& settings_;
    Engine& engine_;
    const Transitions& transitions_;
    std::optional<Furniture> furniture_;
    Owned<Group> radioModal_;
};

} // namespace duskhold
