#pragma once

#include <string>

namespace duskhold {

class Random;
struct SessionLayout;

/// Every default of a new survivor, and of a testers' survivor drawn for the occasion, as one assignment a line.
std::string sessionListing(const SessionLayout& layout, Random& random);

} // namespace duskhold
