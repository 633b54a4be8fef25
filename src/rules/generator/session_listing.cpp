/*
 * Renders two sessions, a fresh one and a randomly drawn testers' one, as text with one assignment
 * a line. Both go through `assignments`, whose visitors call the assignInto callback field by
 * field; the testers' lines are then reordered by moveUp, and both blocks are set into
 * listingForm.
 */
#include "rules/generator/session_listing.h"

#include "rules/session/session_defaults.h"
#include "rules/session/session_fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace duskhold {

namespace {

using Lines = std::vector<std::string>;

// A fmt pattern: doubled braces print as single ones, and the two bare pairs take the fresh and
// then the testers' assignments.
constexpr std::string_view listingForm = R"(// Duskhold's session defaults.
// Written by the session generator from the files in data/.
// The game derives the same defaults as it starts, so there is nothing to copy or edit here.
// Each name is the path of a field in a save file.

void instantiateSession() {{
    print("GameSession: Being instantiated");
    {}
}}

// Builds a tester with access to everything.
// It does not save.
void generateDebugSession(int /*targetSlot*/) {{
    {}
}}
)";

template <class Field>
std::string literal(const Field& field) {
    // An enum is turned into its name and sent round again as a string, so it comes out in quotes.
    // The branch is chosen at compile time, so only enums need a nameOf.
    if constexpr (std::is_enum_v<Field>)
        return literal(std::string(nameOf(field)));
    else if constexpr (std::is_same_v<Field, std::string>)
        return '"' + field + '"';
    else
        return Value(field).text();
}

/// Adds an assignment for each field it visits. The optional ones have no default.
auto assignInto(Lines& lines, std::string_view record) {
    // The callback keeps a reference to `lines` and a view of `record`, so both must outlive it.
    // With record "stats." and name "explored", the line starts with "session.stats.explored = ".
    return [&lines, record]<class Field>(std::string_view name, const Field& field) {
        if constexpr (!std::is_same_v<Field, std::optional<bool>>)
            lines.push_back(fmt::format("session.{}{} = {};", record, name, literal(field)));
    };
}

Lines assignments(const SessionRecord& session, const Lines& locationKeys, const Lines& flags) {
    Lines lines;
    visitTopLevel(session, assignInto(lines, ""));
    visitStats(session.stats, assignInto(lines, "stats."));
    visitHelpScreens(session.helpscreens, assignInto(lines, "helpscreens."));
    lines.push_back("// Percent explored");
    for (const std::string& key : locationKeys)
        assignInto(lines, "locations.")(key, session.locations.at(key));
    lines.push_back("// Progress flags");
    for (const std::string& flag : flags)
        assignInto(lines, "events.")(flag, session.events.isSet(flag));
    visitSurvivor(session.survivor, assignInto(lines, "survivor."));
    visitMaxes(session.survivor.maxes, assignInto(lines, "survivor.maxes."));
    visitSkills(session.survivor.skills, assignInto(lines, "survivor.skills."));
    return lines;
}

/// Moves the assignments whose path starts with `moved` up, to just above the first that starts with `above`.
void moveUp(Lines& lines, std::string_view moved, std::string_view above) {
    const auto assigns = [](std::string_view path) {
        return [start = fmt::format("session.{}", path)](const std::string& line) { return line.starts_with(start); };
    };
    // The range starts at the anchor, so matches already above it stay put, and a missing anchor
    // leaves an empty range and no change. For example, [gameFinished, a, meleeCount] becomes
    // [meleeCount, gameFinished, a].
    std::stable_partition(std::ranges::find_if(lines, assigns(above)), lines.end(), assigns(moved));
}

Lines testersAssignments(const SessionLayout& layout, Random& random) {
    Lines flags = layout.flags;
    flags.insert(flags.begin(), "knowDaysLeft");
    Lines lines = assignments(drawTestersSession(layout, random), layout.locationKeys, flags);
    // The order of these two calls matters: rangedCount lands directly above gameFinished, hence
    // below meleeCount.
    moveUp(lines, "meleeCount", "gameFinished");
    moveUp(lines, "rangedCount", "gameFinished");
    moveUp(lines, "stats.explored", "stats.wasHit");
    moveUp(lines, "survivor.skills", "survivor.maxes");
    return lines;
}

} // namespace

std::string sessionListing(const SessionLayout& layout, Random& random) {
    // The form indents the first line of each block itself; this separator indents the rest.
    constexpr std::string_view nextLine = "\n    ";
    const Lines fresh = assignments(freshSession(layout), layout.locationKeys, layout.flags);
    const Lines testers = testersAssignments(layout, random);
    return fmt::format(listingForm, fmt::join(fresh, nextLine), fmt::join(testers, nextLine));
}

} // namespace duskhold
