/*
 * Builds the text of the closing dialog from one template. The flag fills two places, the opening
 * line and hint 5, and the other hints stay the same in both cases.
 */
#include "screens/story/ending_hints.h"

#include <fmt/core.h>

namespace duskhold {

std::string endingHints(bool ranOutOfTime) {
    // The braces are filled in order, so the opening must stay the first argument and hint 5 the
    // second.
    return fmt::format(
        "{} Hints to find the better endings:\n\n"
        "1) Keep moving. No place needs searching to the last drawer.\n"
        "2) Remember where the things that matter were lying.\n"
        "3) The meltdown can be delayed. Ask at the plant.\n"
        "4) The best ways out need you to master one skill that is not fighting.\n"
        "5) {}\n"
        "6) The simplest way out runs straight through the Barricade.\n\n"
        "If you enjoyed your stay, a kind review would mean a lot.",
        ranOutOfTime ? "Uh oh, ran out of time." : "Congratulations on finding one of the eight possible endings!",
        ranOutOfTime ? "Many endings start Downtown. Get there early." : "Many of the other endings start Downtown.");
}

} // namespace duskhold
