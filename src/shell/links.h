#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace duskhold {

class Debugger;
class Desktop;
struct SessionRecord;
struct Settings;

/// Reports an event to the maker's backend, if calling home is switched on.
using CallHome = std::function<void(std::string_view primary, std::string_view secondary)>;

/// The ways out of the game, to its maker and to the public. The game never learns what came of them.
class Links {
public:
    Links(const Settings& settings, const Desktop& desktop, const Debugger& debugger, CallHome callHome);

    void sendMailToQuillspark(const std::string& subject, const std::string& body) const;
    void sendUserToQuillspark() const;
    void sendUserToMarket() const;

    /// Opens the share page with the ending, the score and the two conduct ratings, which are percentages.
    void postToFacebook(const SessionRecord& session, double virtueRating, double viceRating) const;

private:
    const Settings& settings_;
    const Desktop& desktop_;
    const Debugger& debugger_;
    CallHome callHome_;
};

} // namespace duskhold
