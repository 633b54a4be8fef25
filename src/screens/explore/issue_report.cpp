/*
 * Builds the text of a fault report from the session, the settings, the location and the last
 * choice, with describe() supplying the lines on the event. It needs a session in play, since
 * game.session() throws without one.
 */
#include "screens/explore/issue_report.h"

#include "platform/system_info.h"
#include "rules/session.h"
#include "screens/game.h"
#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

std::string describe(const Choice& choice) {
    const Event& event = *choice.event;
    // An option is named by its own ID and title, so the event's title and TID appear only when
    // the choice holds no option.
    if (const EventOption* option = choice.option)
        return fmt::format("\tEncounter ID: {} / Option ID: {}\n\tOption title: {}", event.EID, option->EOID,
                           option->EONam);
    return fmt::format("\tEncounter ID: {} / Tracking ID: {}\n\tEncounter title: {}", event.EID, event.TID, event.ENam);
}

} // namespace

std::string issueReport(const Game& game, const Location& location, const std::optional<Choice>& savedEvent) {
    return fmt::format("An issue has been reported!\n\n"
                       "\tReported by: {}\n\tReported on: {}\n\tRunning version: {}\n\tOn market: {}\n\n"
                       "\tLocation: {}\n{}\n\n"
                       "\n\nPLEASE ENTER NOTES HERE: ",
                       game.session().survivor.name, platform::dateAndTimeText(), version,
                       vorlane::nameOf(game.settings.MARKET), location.ExploredName,
                       savedEvent ? describe(*savedEvent) : "(no Encounter or Encounter Option was detected)");
}

} // namespace duskhold
