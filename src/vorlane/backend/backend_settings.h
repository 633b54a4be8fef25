#pragma once

#include "vorlane/backend/keys.h"

namespace duskhold::vorlane {

/// Where the maker's backend is, and the constants that the game shares with it.
struct BackendSettings {
    /// An HTTPS address that ends in "/zidudare/". While it is empty nothing is sent.
    std::string ZIDUDARE_LOCATION;

    KeyRecipe serverKey{"q7LmD2vXe9Ra", "Tz4Wc8nK1bHs6YfP", {19, 4, 27, 11, 32, 8}};
    KeyRecipe dataKey{"h5GuN3w", "Vj2Ed7Qo9xB", {6, 23, 14, 1, 30, 17}};

    /// For the maker's developers: a configuration that carries `developerCode` in place of its key is not applied,
    /// but has its real keys worked out and logged.
    bool TESTCONFIGMODE = false;
    std::string developerCode = "418207";
};

} // namespace duskhold::vorlane
