#pragma once

#include <functional>
#include <string>

namespace duskhold {

/// The ways out of the game: the player's own browser and mail program. Both return at once.
class Desktop {
public:
    using Opener = std::function<void(const std::string& address)>;

    explicit Desktop(Opener opener) : opener_(std::move(opener)) {}

    /// Opens an http or https address. Anything else is refused, since the desktop would run it as a file.
    void openAddress(const std::string& address) const;

    void composeMail(const std::string& to, const std::string& subject, const std::string& body) const;

private:
    Opener opener_;
};

} // namespace duskhold
