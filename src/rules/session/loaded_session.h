#pragma once

#include "rules/generator/session_layout.h"
#include "rules/session.h"

namespace duskhold {

/// The most days that either counter holds: ten times the longest game, which Free Roam's 999 days left begin.
inline constexpr double largestDayCount = 9999;
/// The highest that any cap is taken to go, either way: the data moves caps by a few points at a time, and may move
/// one below 0.
inline constexpr double largestCap = 1000;
/// The largest amount (supplies, health, psyche, a skill) and statistic, and the largest final score either way.
inline constexpr double largestCount = 10'000'000;

/// Makes a survivor from a save fit for today's game, before any screen shows them:
/// - every flag that the data files imply and the save lacks is added with the value of a new survivor, so that a
///   survivor saved before the data gained the flag can enter every place;
/// - every number is brought into the range of what the game itself can store (days, health and psyche, skills,
///   supplies, explosives, caps, explored shares, fight credit, statistics), which a hand-edited save may have left.
///   That is not a cap: what a preset lifted past its cap stays there.
/// Nothing else changes.
void settleLoadedSession(SessionRecord& session, const SessionLayout& layout);

} // namespace duskhold
