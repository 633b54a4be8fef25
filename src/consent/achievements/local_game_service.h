#pragma once

#include "consent/achievements/achievements_screen.h"
#include "consent/achievements/banners.h"
#include "vorlane/games/game_service.h"

namespace duskhold {

class LoadSave;

/// Game services without a store behind them: no account, and the achievements in a file of the documents folder. It
/// raises the events of whichever store's provider it stands in for.
class LocalGameService : public vorlane::GameService {
public:
    static constexpr std::string_view fileName = "achievements.json";

    LocalGameService(Engine& engine, const LoadSave& loadsave);

    void init(vorlane::Provider provider, Listener listener) override;
    void enableDebug() override {}

    bool isConnected() const override { return connected_; }
    void login(bool userInitiated) override;
    void logout() override;

    /// Only the first unlock of an achievement shows a banner.
    void unlock(std::string_view achievementID) override;
    void showAchievements() override;

private:
    /// From the file every time, since Forget Me may have removed it.
    /// Nothing while the file cannot be read.
    std::optional<AchievementsScreen::Keys> loadUnlocked() const;

    /// Like a store, it never answers within the call that asked.
    void answer(vorlane::GameServiceEvent event, bool connected);

    Engine& engine_;
    const LoadSave& loadsave_;
    Listener listener_;
    bool connected_ = false;
    Banners banners_;
    Owned<AchievementsScreen> screen_;
    Scope answers_;
};

} // namespace duskhold
