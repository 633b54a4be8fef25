#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duskhold::vorlane {

/// The two stores that have game services. Each reports in events of its own form.
enum class Provider { Apple, Google };

struct GameServiceEvent {
    /// Apple: "showSignIn" or "init", and whether the player is signed in.
    std::string type;
    bool data = false;

    /// Google: "init", or "login" with the phase "logged in", "logged out" or "canceled".
    std::string name;
    std::string phase;
    bool isError = false;

    std::optional<int> errorCode;
    std::optional<std::string> errorMessage;
};

/// A provider of sign-in and achievements. It answers later, on the event thread, through the listener.
class GameService {
public:
    using Listener = std::function<void(const GameServiceEvent&)>;

    virtual ~GameService() = default;

    /// As Apple's, it signs the player in by itself and is never asked to sign in or out.
    virtual void init(Provider provider, Listener listener) = 0;
    virtual void enableDebug() = 0;

    virtual bool isConnected() const = 0;
    virtual void login(bool userInitiated) = 0;
    virtual void logout() = 0;

    /// Completes the achievement and shows its banner.
    virtual void unlock(std::string_view achievementID) = 0;
    virtual void showAchievements() = 0;
};

} // namespace duskhold::vorlane
