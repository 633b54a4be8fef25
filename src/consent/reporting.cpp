/*
 * Turns game events into single log lines. Everything ends in logEvent(), which holds the
 * analytics switch; sessions, milestones and troubles must first pass a second switch,
 * useZidudare. Settings are held by reference and read on each call, so a changed switch counts
 * from the next event.
 */
#include "consent/reporting.h"

#include "shell/settings.h"

#include <fmt/core.h>

namespace duskhold {

void Reporting::sessionStarted(std::string_view vorlaneVersion) const {
    if (settings_.useZidudare)
        logEvent("quillspark_session_started", {{"vorlane_version", vorlaneVersion}});
}

void Reporting::callHomeEpicError(std::string_view error, std::string_view detail) const {
    logTrouble("quillspark_epic_error_happened", error, detail);
}

void Reporting::callHomeWarning(std::string_view warning, std::string_view detail) const {
    logTrouble("quillspark_warning_happened", warning, detail);
}

void Reporting::callHomeMilestone(std::string_view milestone) const {
    // An empty milestone is still reported, as milestone_id="Unknown/Not provided".
    if (settings_.useZidudare)
        logEvent("quillspark_milestone_achieved",
                 {{"milestone_id", milestone.empty() ? "Unknown/Not provided" : milestone}});
}

void Reporting::callHomeAdEvent(std::string_view event, std::string_view details) const {
    logEvent("quillspark_ad_event", {{"event", event}, {"details", details}});
}

void Reporting::callHomeSawAd(std::string_view adProvider, std::string_view adType) const {
    logEvent("quillspark_saw_ad", {{"adProvider", adProvider}, {"adType", adType}});
}

void Reporting::logTrouble(std::string_view name, std::string_view summary, std::string_view detail) const {
    // Tested once here for errors and warnings alike. Each then yields two events that carry the
    // same pair of texts under different field names.
    if (!settings_.useZidudare)
        return;
    logEvent(name, {{"quillspark_error", summary}, {"quillspark_stacktrace", detail}});
    logEvent("select_content", {{"content_type", summary}, {"item_id", detail}});
}

void Reporting::logEvent(std::string_view name, std::initializer_list<Field> fields) const {
    if (!settings_.useFirebaseAnalytics)
        return;
    std::string line = fmt::format("ANALYTICS: {}", name);
    // The fields are views into the caller's strings, so they are copied into the line before the
    // call returns. The event "x" with field a = "b" reads: ANALYTICS: x a="b".
    for (const auto& [field, value] : fields)
        line += fmt::format(" {}=\"{}\"", field, value);
    log_(line);
}

} // namespace duskhold
