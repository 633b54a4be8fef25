#pragma once

#include <string>
#include <vector>

namespace duskhold {

/// One change as the player sees it in a result dialog.
struct ChangeIcon {
    std::string label;   ///< Shown when the picture is touched: "Physical Health", "Found: Pistol".
    std::string picture; ///< A file name in the image folder.
    double amount = 0;

    friend bool operator==(const ChangeIcon&, const ChangeIcon&) = default;
};

using ChangeIcons = std::vector<ChangeIcon>;

} // namespace duskhold
