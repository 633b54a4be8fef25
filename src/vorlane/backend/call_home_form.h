#pragma once

#include "platform/system_info.h"
#include "vorlane/backend/zidudare_info.h"

namespace duskhold {
class Random;
}

namespace duskhold::vorlane {

/// The backend's own dialect of URL escaping: stricter than the standard, and in lower case.
std::string escape(std::string_view text, char alsoKept = '_');

/// The body of one call home.
struct CallHomeForm {
    /// Everything that says something about the player.
    struct Identity {
        std::string escapedDeviceId;
        platform::Locale locale;
    };

    const ZidudareInfo& info;

    /// Absent for a child, whose form carries placeholders.
    std::optional<Identity> identity;

    std::string_view primary;
    std::optional<std::string_view> secondary;

    /// The thirteen fields. The clock and two random numbers go into the request key, which makes each request unique.
    std::string encode(std::int64_t wallClock, Random& random) const;
};

} // namespace duskhold::vorlane
