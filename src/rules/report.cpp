/*
 * Turns a session into two texts: a readable character report and a bare list of the flags that
 * are set. The report grows in one string through two local lambdas, one for headings and one for
 * labelled lines, and the second also serves as the visitor for skills, statistics and caps.
 * Ending progress is worked out per quest chain from the session's flags. The session is only
 * read; progress and the finished report also go to the diagnostics.
 */
#include "rules/report.h"

#include "base/number.h"
#include "rules/ending/quest_chains.h"
#include "rules/outlets.h"
#include "rules/session/session_fields.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// The whole must not be 0, so a quest chain needs at least one flag. 6 of 13 is 46.15 and gives
// "46%".
std::string percentText(double part, double whole) {
    return numberText(roundHalfUp(part / whole * 100)) + "%";
}

// Cuts the text after five characters, point included, without rounding: "12.3456" becomes
// "12.34MB".
std::string megabytesText(double megabytes) {
    return numberText(megabytes).substr(0, 5) + "MB";
}

/// "6/13 (46%)".
std::string getCompletion(const QuestChain& chain, const Flags& events, Diagnostics& diagnostics) {
    int count = 0;
    for (const std::string_view flag : chain.flags) {
        diagnostics.print(fmt::format("getCompletion: Checking event for ending: {}", flag));
        // isSet is false for a missing flag as well as for a false one, so absence is tested
        // first. A missing flag still counts in the total.
        if (!events.contains(flag)) {
            diagnostics.printAndPop(
                fmt::format("getCompletion: Quest chain requires event that doesn't appear in XML: {}", flag));
        } else if (events.isSet(flag)) {
            diagnostics.print(fmt::format("getCompletion: Found match: {}, value was true!", flag));
            ++count;
        }
    }
    return fmt::format("{}/{} ({})", count, chain.flags.size(),
                       percentText(count, static_cast<double>(chain.flags.size())));
}

} // namespace

std::string generateTestReport(const SessionRecord& session, const ReportEnvironment& environment,
                               Diagnostics& diagnostics) {
    const Survivor& survivor = session.survivor;
    std::string text = fmt::format("Character report!\n\nNOTES:\n\nBy: {}\nOn: {}\nVersion: {}\n", survivor.name,
                                   environment.dateAndTime, environment.version);
    // The underline's length comes from the caller and does not follow the title when that is
    // changed.
    const auto heading = [&](std::string_view title, std::size_t underline) {
        text += fmt::format("\n{}:\n{}\n", title, std::string(underline, '~'));
    };
    // Taking a Value lets one lambda accept both numbers and texts, which visitStats passes in
    // turn.
    const auto line = [&](std::string_view label, const Value& value) {
        text += fmt::format("\t{}: {}\n", label, value.text());
    };

    heading("Core data", 10);
    line("Days left", session.daysLeft);
    line("Days played", session.daysPlayed);
    line("Supplies", session.supplies);

    heading("Memory usage", 13);
    line("RAM usage", megabytesText(environment.heapKilobytes / 1024));
    line("GPU usage", megabytesText(environment.textureBytes / 1'000'000));

    heading("Ending progression", 18);
    // 200 days played count as 100%, so 50 days give 25%, and a longer game goes above 100%.
    line("Lose", percentText(session.daysPlayed, 200));
    for (const QuestChain& chain : endingTable())
        line(chain.label, getCompletion(chain, session.events, diagnostics));

    heading("Explored %", 10);
    for (const auto& [key, percent] : session.locations)
        line(key, numberText(percent) + "%");

    heading("Skills", 6);
    visitSkills(survivor.skills, line);

    heading("Survivor", 8);
    line("Physical", survivor.physicalHealth);
    line("Mental", survivor.mentalHealth);
    line("C4", session.explosivesMinor);
    line("TNT", session.explosivesMajor);

    heading("Stats", 6);
    visitStats(session.stats, line);

    heading("Caps", 5);
    visitMaxes(survivor.maxes, line);

    diagnostics.print(text);
    return text;
}

std::string outputCompletedEvents(const SessionRecord& session) {
    std::string text = "{";
    // Names come in the map's sorted order. Each is followed by a comma, the last one too: two set
    // flags a and b give {"a","b",}.
    for (const auto& [name, value] : session.events)
        if (value.isSet())
            text += fmt::format("\"{}\",", name);
    return text + "}";
}

} // namespace duskhold
