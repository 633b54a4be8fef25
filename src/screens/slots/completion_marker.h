#pragma once

// The file that says an ending has been seen on this machine. It earns every later survivor the offer to skip the
// early game, and outlasts Forget Me.

namespace duskhold {

class LoadSave;

void writeCompletionMarker(const LoadSave& loadsave);
bool hasCompletionMarker(const LoadSave& loadsave);

} // namespace duskhold
