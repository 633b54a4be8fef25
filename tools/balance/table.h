#pragma once

#include "balance/trials.h"

#include <span>

namespace duskhold::player {

/// The head of the Markdown table in docs/content.md.
std::string tableHead();

/// The row of one brief, played with several seeds.
std::string tableRow(const Brief& brief, std::span<const Result> results);

} // namespace duskhold::player
