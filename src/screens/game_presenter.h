#pragma once

#include "engine/display/group.h"
#include "rules/presenter.h"
#include "shell/links.h"

namespace duskhold {

struct Game;

/// Shows and sounds what the rules report.
class GamePresenter : public Presenter {
public:
    GamePresenter(Game& game, CallHome callHome);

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
    void bringRadioToFront();

    Game& game_;
    CallHome callHome_;
    Owned<Group> radioModal_;
};

} // namespace duskhold
