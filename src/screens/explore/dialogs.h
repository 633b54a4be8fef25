#pragma once

// What the dialogs of the area screen say. The caller adds what their buttons do.

#include "gui/dialogs/confirm_options.h"
#include "rules/exploration/area.h"
#include "rules/exploration/encounter_engine.h"

namespace duskhold {

ConfirmOptions completedDialog(const Event& event);
ConfirmOptions lockedDialog(EventState reason);
ConfirmOptions cannotWanderDialog();
ConfirmOptions poorHealthDialog();
ConfirmOptions missDialog();

/// With `showIds`, for debugging, the title names the event and the option. With no option to offer there is one
/// button, "Okay".
ConfirmOptions optionsDialog(const Event& event, const std::vector<const EventOption*>& options, bool showIds);
ConfirmOptions resultDialog(const Outcome& outcome, bool inPoorHealth, bool showIds);

ConfirmOptions nothingLeftDialog();
ConfirmOptions sunsetDialog(ChangeIcons dayIcon, bool canKeepExploring);

} // namespace duskhold
