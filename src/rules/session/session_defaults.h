#pragma once

#include "rules/generator/session_layout.h"
#include "rules/session.h"

namespace duskhold {

/// A new survivor: nothing explored, every flag false.
SessionRecord freshSession(const SessionLayout& layout);

/// The testers' survivor, in slot 3: every flag true, and the same arbitrary numbers every time.
SessionRecord testersSession(const SessionLayout& layout);

} // namespace duskhold
