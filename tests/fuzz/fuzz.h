#pragma once

#include <stdexcept>
#include <string>

namespace duskhold {

/// Each file of targets/ defines this: it feeds the bytes to the game as one kind of outside input, and then uses
/// whatever the game made of them. The error dialog is a fine answer; a crash, an exception or a hang is not.
void fuzz(const std::string& input);

inline void require(bool holds, const char* what) {
    if (!holds)
        throw std::logic_error(std::string("expected that ") + what);
}

} // namespace duskhold
