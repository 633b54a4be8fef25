#pragma once

#include "rules/data/game_data.h"

namespace duskhold {

class Presenter;

/// Writes a text under a plain file name, in the documents folder. False when it cannot.
using TextWriter = std::function<bool(std::string_view fileName, std::string_view text)>;

/// The writers' tool. Reads the data files afresh, checks the events for mistakes, and writes the sessions that follow
/// from them ("sessionVars.txt"), the findings ("sessionVarsErrors.txt") and the flags ("sessionVarsDebug.txt").
void createSessionList(const AssetReader& read, const TextWriter& write, Presenter& presenter);

} // namespace duskhold
