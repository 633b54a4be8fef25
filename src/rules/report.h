#pragma once

// What testers send in about their survivor.

#include <string>
#include <string_view>

namespace duskhold {

class Diagnostics;
struct SessionRecord;

/// What the report says about the running program.
struct ReportEnvironment {
    std::string dateAndTime;
    std::string version;
    double heapKilobytes = 0;
    double textureBytes = 0;
};

/// The character report. A quest flag that the session lacks is reported as a fault.
std::string generateTestReport(const SessionRecord& session, const ReportEnvironment& environment,
                               Diagnostics& diagnostics);

inline constexpr std::string_view completedEventsFile = "completedEvents.txt";

/// The content of that file: the names of all flags that are set.
std::string outputCompletedEvents(const SessionRecord& session);

} // namespace duskhold
