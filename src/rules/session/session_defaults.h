#pragma once

#include "rules/generator/session_layout.h"
#include "rules/session.h"

namespace duskhold {

class Random;

/// A new survivor: nothing explored, every flag false.
SessionRecord freshSession(const SessionLayout& layout);

/// The testers' survivor, in slot 3: every flag true, and the same arbitrary numbers every time.
SessionRecord testersSession(const SessionLayout& layout);

/// The testers' survivor with those numbers drawn anew.
SessionRecord drawTestersSession(const SessionLayout& layout, Random& random);

} // namespace duskhold
