#pragma once

#include "base/log.h"

#include <initializer_list>
#include <utility>

namespace duskhold {

struct Settings;

/// The game's analytics events. They are raised only while `useFirebaseAnalytics` is on, and as no analytics service
/// is attached they then go no further than the log. The privacy notice relies on that.
class Reporting {
public:
    Reporting(const Settings& settings, Log log) : settings_(settings), log_(std::move(log)) {}

    // These four also need `useZidudare`.
    void sessionStarted(std::string_view vorlaneVersion) const;
    void callHomeEpicError(std::string_view error, std::string_view detail) const;
    void callHomeWarning(std::string_view warning, std::string_view detail) const;
    void callHomeMilestone(std::string_view milestone) const;

    void callHomeAdEvent(std::string_view event, std::string_view details) const;
    void callHomeSawAd(std::string_view adProvider, std::string_view adType) const;
    void callHomeEndOfGameReached() const { logEvent("quillspark_game_done"); }
    void callHomeSawHint() const { logEvent("quillspark_saw_hint"); }
    void callHomeRequestedHint() const { logEvent("quillspark_requested_hint"); }

    // Taps and failures have no event of their own: `callHomeAdEvent` counts them.
    void callHomeTappedAd(std::string_view /*adProvider*/, std::string_view /*adType*/) const {}
    void callHomeFailedAd(std::string_view /*adProvider*/, std::string_view /*adType*/) const {}

private:
    using Field = std::pair<std::string_view, std::string_view>;

    void logEvent(std::string_view name, std::initializer_list<Field> fields = {}) const;
    void logTrouble(std::string_view name, std::string_view summary, std::string_view detail) const;

    const Settings& settings_;
    Log log_;
};

} // namespace duskhold
