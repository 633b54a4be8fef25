#pragma once

#include "balance/trials.h"

#include <span>

namespace duskhold::player {

/// The head of the Markdown table in docs/content.md.
std::string tableHead();

/// The row of one brief, played with several seeds.
std::string tableRow(const Brief& brief, std::span<const Result> results);

/// How the first fights of these games went, one line for each: which they were, how many were won, and how many
/// were won with at least a third of the survivor's health left.
std::string openingTable(std::span<const Result> results);

} // namespace duskhold::player
