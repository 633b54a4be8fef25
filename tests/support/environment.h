#pragma once

#include "base/number.h"

#include <cstdlib>

namespace duskhold {

/// The whole number in an environment variable: how tools/stress asks a test for its long form.
inline int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? parseWholeNumber(text).value() : otherwise;
}

} // namespace duskhold
