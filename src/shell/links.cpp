/*
 * Turns the player's wish to write, follow, rate or share into a mail draft or an address handed
 * to the desktop, and reports following and rating to the backend callback, which must not be
 * empty. Settings are read at each call through a reference, so a later change takes effect; they,
 * the desktop and the debugger must outlive this object.
 */
#include "shell/links.h"

#include "base/number.h"
#include "base/text.h"
#include "engine/desktop.h"
#include "rules/session.h"
#include "shell/debugger.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {

Links::Links(const Settings& settings, const Desktop& desktop, const Debugger& debugger, CallHome callHome)
    : settings_(settings), desktop_(desktop), debugger_(debugger), callHome_(std::move(callHome)) {}

void Links::sendMailToQuillspark(const std::string& subject, const std::string& body) const {
    desktop_.composeMail(settings_.supportMailAddress, subject, body);
}

void Links::sendUserToQuillspark() const {
    debugger_.print(settings_.socialProfileAddress);
    desktop_.openAddress(settings_.socialProfileAddress);
    callHome_("external_link", "twitter");
}

void Links::sendUserToMarket() const {
    callHome_("rate_game", "legacy");
    const AppTrackingInfo& game = settings_.appTrackingInfo;
    // Only the Apple market goes by iOSAppId; any other is given the Android package name.
    const std::string& id = settings_.MARKET == vorlane::Market::Apple ? game.iOSAppId : game.androidAppPackageName;
    // The configured address must not carry a query of its own, since one is appended here. The
    // values are encoded so that an & in one cannot start a new parameter.
    desktop_.openAddress(fmt::format("{}?market={}&id={}", settings_.storePageAddress,
                                     percentEncode(vorlane::nameOf(settings_.MARKET)), percentEncode(id)));
}

void Links::postToFacebook(const SessionRecord& session, double virtueRating, double viceRating) const {
    // A desktop has no share pop-up, so the web page is the only way.
    debugger_.print("common:postToFacebook: Does social plugin exist?: false");
    const auto title = fmt::format("I just got the {} ending on Duskhold!", session.stats.ending);
    const auto summary = fmt::format(
        "{} survived {} days, and finished with a final score of {} and a final grade of {}.  There were {} days left."
        "  Achieved a VIRTUE rating of {}, and an EVIL rating of {}.  Check out Duskhold at the link above!",
        session.survivor.name, numberText(session.daysPlayed), numberText(session.stats.highScore),
        session.stats.scoreGrade, numberText(session.daysLeft), numberText(virtueRating), numberText(viceRating));

    // Title and summary are encoded whole, after formatting, because the survivor's name and the
    // ending may hold characters that would break the query.
    const auto address = fmt::format("{}?s=100&p[url]={}&p[title]={}&p[summary]={}", settings_.webShareAddress,
                                     percentEncode(settings_.landingPageAddress), percentEncode(title, "+"),
                                     percentEncode(summary, "+"));
    debugger_.print("common:postToFacebook: About to fire URL: " + address);
    desktop_.openAddress(address);
}

} // namespace duskhold
