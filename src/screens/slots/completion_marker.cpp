/*
 * Keeps a flag as a file: only whether it loads as a table matters, and what it contains is not
 * looked at.
 */
#include "screens/slots/completion_marker.h"

#include "shell/storage/loadsave.h"

#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

constexpr auto markerFile = "TobrimwellWasHere.json";

} // namespace

void writeCompletionMarker(const LoadSave& loadsave) {
    loadsave.saveTable(nlohmann::json::array({"TobrimwellWasHere"}), markerFile);
}

bool hasCompletionMarker(const LoadSave& loadsave) {
    return loadsave.loadTable(markerFile).has_value();
}

} // namespace duskhold
